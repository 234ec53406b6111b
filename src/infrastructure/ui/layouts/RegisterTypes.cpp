/*
 * Registers the layout types for reflection, and has a layout's custom sequences read from an
 * object whose member names are the keys.
 */
#include "infrastructure/ui/layouts/RegisterTypes.h"

#include "infrastructure/ui/animation/RegisterTypes.h"
#include "infrastructure/ui/layouts/UIBaseContainerLayout.h"
#include "infrastructure/ui/layouts/UIGroupLayout.h"
#include "infrastructure/ui/layouts/UILayerLayout.h"
#include "runtime/reflection/TypeOf.h"

namespace Infrastructure {
namespace {

/// Reads keyed sequences from the members of an object.
struct SequencesByKey {
    using List = std::vector<SequenceParticipantByKey>;

    // Adds one entry for each member to those already in the list, in the order that the object
    // gives them. From `{"state/passed": […]}` comes an entry with the key "state/passed" and the
    // array as its sequence.
    static void Read(List& sequences, const Json& json, JsonReader& reader) {
        for (const auto& [key, value] : json.AsObject()) {
            const JsonReader::Step step(reader, key);
            sequences.push_back({.key = key});
            ReadValue(sequences.back().sequence, value, reader);
        }
    }

    static Json Write(const List& sequences, JsonWriter& writer) { return WriteValue(sequences, writer); }
};

}  // namespace

void UIBaseLayout::Describe(TypeBuilder<UIBaseLayout>& type) {
    type.Convert<SequencesByKey>("customSequences", &UIBaseLayout::customSequences);
}

void RegisterUILayoutsTypes() {
    RegisterUIAnimationTypes();
    TypeModule("Infrastructure").Add<UIGroupLayout, UILayerLayout>("UI");
}

}  // namespace Infrastructure
