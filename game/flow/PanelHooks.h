#pragma once
// Connects the calls the panels after a level, the store, the popups and the finish make
// (MetaCalls, FinishCalls) to the gameplay manager that lives when they are made. The gameplay
// screen plugs them in as it is built; a reset process unplugs them.
void PlugPanelCalls();
