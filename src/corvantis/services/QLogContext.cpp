#include "corvantis/services/QLogContext.h"

#include <typeindex>
#include <unordered_map>

#include "runtime/core/Static.h"

namespace Corvantis {
namespace {

struct Registry {
    std::vector<std::shared_ptr<QLogContext>> allContexts;
    std::unordered_map<std::type_index, std::shared_ptr<QLogContext>> typedContexts;
};

/// The second member says whether the context was made just now.
std::pair<std::shared_ptr<QLogContext>, bool> GetOrCreateInternal(std::string_view name) {
    auto& contexts = Static<Registry>().allContexts;
    for (const auto& context : contexts) {
        if (context->Name() == name) return {context, false};
    }
    return {contexts.emplace_back(std::make_shared<QLogContext>(std::string(name))), true};
}

}  // namespace

std::shared_ptr<QLogContext> QLogContext::Create(std::string_view name, QLogType logType) {
    auto context = QLogContextHolder::GetOrCreate(name);
    context->SetLogType(logType);
    return context;
}

void QLogContextHolder::CleanUp() {
    Static<Registry>() = {};
}

std::shared_ptr<QLogContext> QLogContextHolder::GetOrCreate(std::string_view name) {
    return GetOrCreateInternal(name).first;
}

std::shared_ptr<QLogContext> QLogContextHolder::GetOrCreate(const std::type_info& type, std::string_view shortName) {
    auto& typedContexts = Static<Registry>().typedContexts;
    if (const auto found = typedContexts.find(type); found != typedContexts.end()) return found->second;

    const auto [context, created] = GetOrCreateInternal(shortName);
    if (created) typedContexts.emplace(type, context);
    return context;
}

const std::vector<std::shared_ptr<QLogContext>>& QLogContextHolder::GetAllContexts() {
    return Static<Registry>().allContexts;
}

}  // namespace Corvantis
