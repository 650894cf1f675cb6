#pragma once

// Hands the daily-rewards package the game's preference store, so its calendar is kept with
// the rest of the player's data, and credits its prizes through the live game manager
// (UpdateCoins). A prize with no manager to take it is refused, so the day stays unclaimed.
void LinkDailyRewards();
