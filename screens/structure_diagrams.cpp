#include "screens/structure_diagrams.h"
void drawStructurePanel(int, int) {}
void openStructureFrame(int) {}
void drawStructureDiagram(int) {}
void drawRingOnlyWiring() {}
