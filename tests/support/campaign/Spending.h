#pragma once

namespace Game::Spending {

/// What a thrifty new player does between battles, through the services that the menus use. Each does all it can and
/// asks nothing.
void FillSquad();
void FillDecks();
/// For what is in use, and the lowest levels first, since they are the cheapest.
void BuyUpgrades();

}  // namespace Game::Spending
