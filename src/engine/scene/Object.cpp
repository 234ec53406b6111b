#include "engine/scene/Object.h"

#include <deque>
#include <vector>

#include "engine/scene/Lifecycle.h"

namespace Engine {
namespace {

/// The slots that handles check. It is no `Static`: a handle may be tested at any time, even while those are reset.
class SlotTable {
public:
    static SlotTable& Instance() {
        static auto* const table = new SlotTable();
        return *table;
    }

    Internal::ObjectId Acquire() {
        if (_free.empty()) _free.push_back(&_slots.emplace_back());
        uint64_t* slot = _free.back();
        _free.pop_back();
        *slot = ++_lastGeneration;
        return {slot, *slot};
    }

    void Release(Internal::ObjectId id) {
        auto* slot = const_cast<uint64_t*>(id.slot);
        *slot = 0;
        _free.push_back(slot);
    }

private:
    std::deque<uint64_t> _slots;
    std::vector<uint64_t*> _free;
    uint64_t _lastGeneration = 0;
};

}  // namespace

Object::Object() : _id(SlotTable::Instance().Acquire()) {}

Object::~Object() {
    Expire();
}

void Object::Expire() {
    if (Exists()) SlotTable::Instance().Release(_id);
    DropCallbacks();
}

void Destroy(Object* object) {
    if (object && object->Exists()) Internal::Lifecycle::DestroyLater(*object);
}

void DestroyImmediate(Object* object) {
    if (object && object->Exists()) Internal::Lifecycle::DestroyNow(*object);
}

}  // namespace Engine
