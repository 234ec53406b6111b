/*
 * Adds two developer commands that give resources, one to the inventory and one to the running
 * level. Both look the resource up in the configuration, wrap the amount in a model event and pass
 * it to `Send`, so the change goes through the model and is not written into it directly.
 */
#include <optional>
#include <string_view>

#include "corvantis/services/QLog.h"
#include "corvantis/services/ServiceLocator.h"
#include "engine/console/ConsoleCommand.h"
#include "game/app/cheats/Cheats.h"
#include "game/config/meta/ResourcesMetaSettingsConfig.h"
#include "game/meta/holder/GameModelHandler.h"
#include "interop/events/InventoryEvents.h"

using namespace Corvantis;
using namespace Engine;
using namespace GameMeta;
using namespace Ostrevan;

namespace Game::Cheats {
namespace {

const ConfigList<ResourceConfig>& Resources() {
    return ServiceLocator<const ResourcesMetaSettingsConfig>::Require().resourceList;
}

// Turns a refusal into an exception, so the log lines that follow a call are written only for a
// change that the model took.
void Send(const IGameModelChangeEvent& changeEvent) {
    if (!GameModelHandler::SendEvent(changeEvent)) throw Exception("The model has refused the change.");
}

/// Changes the inventory.
struct ResourceChangeCheat final : ConsoleCommand {
    std::string resourceName;
    int change = 1000;

    std::vector<CommandVariable> Variables() override {
        return {{"resourceName", &resourceName, &GetResourceIds}, {"change", &change}};
    }

    /// The id is the first number in square brackets, so a hand-typed "[3]" does as well as the option.
    void Execute() override {
        const std::optional<int> id = BracketedId(resourceName);
        const ResourceConfig* resource = id ? Resources().Find(*id) : nullptr;
        // Text without a usable id, or with an id that no resource has, ends the command without
        // an event or a log line.
        if (!resource) return;
        Send(ChangeResourceEvent(resource->GetResourceId(), change, EventPriority::Passive));
        QLog::LogFormat(this, "{0}: Add {1}", OptionOf(*resource), change);
    }

    static std::vector<std::string> GetResourceIds() {
        std::vector<std::string> options;
        for (const auto& [id, resource] : Resources().idToConfig) options.push_back(OptionOf(*resource));
        return options;
    }

    // Puts the id in the brackets that `BracketedId` looks for: a resource "Gold" with id 3
    // becomes "Gold [3]", and is read back as 3.
    static std::string OptionOf(const ResourceConfig& resource) {
        return Text::Format("{0} [{1}]", resource.Name(), resource.id);
    }

    /// None when there is no "[digits]" in the text, or its number does not fit.
    static std::optional<int> BracketedId(std::string_view text) {
        // Tries the opening brackets from left to right. In "Gold [a] [12]" the first has no digit
        // after it, so the search goes on and yields 12. "[12" fails for want of the closing
        // bracket, and "[-5]" because the minus is not a digit.
        for (size_t open = text.find('['); open != std::string_view::npos; open = text.find('[', open + 1)) {
            const size_t digits = open + 1;
            size_t end = digits;
            while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
            if (end > digits && end < text.size() && text[end] == ']')
                return Text::TryParse<int>(text.substr(digits, end - digits));
        }
        return std::nullopt;
    }
};

/// Adds to what the running level has collected.
struct GameAddResourceCheat final : ConsoleCommand {
    int resourceId = 0;
    int amountToAdd = 0;

    GameAddResourceCheat() { afterExecution = AfterExecution::CloseConsole; }

    std::vector<CommandVariable> Variables() override {
        return {{"resourceId", &resourceId}, {"amountToAdd", &amountToAdd}};
    }

    void Execute() override {
        // Here the id is typed as a plain number, and the event is a pick-up rather than a change
        // of the inventory.
        Send(PickUpResourceEvent(Resources().Get(resourceId).GetResourceId(), amountToAdd, EventPriority::Passive));
        QLog::Log(this, "");
    }
};

}  // namespace

void AddResourceCommands() {
    ConsoleCommands::Add<ResourceChangeCheat>("Meta/Add Resource...");
    ConsoleCommands::Add<GameAddResourceCheat>("Core/Game/Add Resources...");
}

}  // namespace Game::Cheats
