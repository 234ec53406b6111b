// What the model's JSON form holds beyond its fields.

#include "corvantis/json/DictionaryConverter.h"
#include "interop/model/GameModel.h"
#include "runtime/reflection/TypeOf.h"

namespace Ostrevan {

void ActiveLevel::Describe(TypeBuilder<ActiveLevel>& type) {
    // JSON object keys are strings, while this map is keyed by a struct, so the field needs a
    // converter of its own.
    type.Convert<Corvantis::DictionaryConverter<ResourceId, int>>("CollectedResources",
                                                                  &ActiveLevel::CollectedResources);
}

void ResourcesData::Describe(TypeBuilder<ResourcesData>& type) {
    // A method, not a stored field, so REFLECT does not list it and it is added here. The quoted
    // text is the property's name, so changing it changes the format.
    type.Property("ValuesLenght", &ResourcesData::ValuesLenght);
}

void ProgressLineData::Describe(TypeBuilder<ProgressLineData>& type) {
    type.Property("ValuesLenght", &ProgressLineData::ValuesLenght);
}

void SelectionData::Describe(TypeBuilder<SelectionData>& type) {
    type.Property("SelectedIndexesLenght", &SelectionData::SelectedIndexesLenght);
}

void CharacterSpellValue::Describe(TypeBuilder<CharacterSpellValue>& type) {
    // Counts slots, not spells: a deck of 4 slots holding one spell gives 4.
    type.Property("SelectedIdsLength", &CharacterSpellValue::SelectedIdsLength);
}

void RewardClaimInfo::Describe(TypeBuilder<RewardClaimInfo>& type) {
    // Derived from claimState, true once either kind is claimed.
    type.Property("IsClaimed", &RewardClaimInfo::IsClaimed);
}

void StatisticGameModel::Describe(TypeBuilder<StatisticGameModel>& type) {
    type.Property("GamesCount", &StatisticGameModel::GamesCount);
}

}  // namespace Ostrevan
