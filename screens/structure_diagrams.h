#pragma once
// Small wiring diagrams of the 13 structures of a partial pair.

void drawStructurePanel(int side, int structureNumber);
void openStructureFrame(int side);
void drawStructureDiagram(int structureNumber);
void drawRingOnlyWiring();
