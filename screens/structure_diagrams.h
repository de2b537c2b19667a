#pragma once
// Small wiring diagrams of the 13 structures of a partial pair: the number,
// a letter per partial ("S" synth, "P" PCM), an "R" for the ring modulator
// and the wiring as straight lines.
#include "voice/voice_map.h"

enum StructureWiring { mixWiring, ringWithBypassWiring, separateWiring, ringOnlyWiring };

struct StructureShape {
  char label[3];  // the structure number as shown
  char upper[2];  // first partial of the pair (1 or 3)
  char lower[2];  // second partial of the pair (2 or 4)
  StructureWiring wiring;
};

// Indexed by the stored structure byte (voice/voice_map.h: structureCount).
extern const StructureShape structureShapes[structureCount];

// Whether the first (second = false) or second partial of a pair is a PCM
// partial under the stored structure byte; bytes above 12 make both PCM.
bool structureHasPcm(int structureByte, bool second);

void drawStructurePanel(int side, int structureNumber);  // side 0: partials 1 and 2, side 1: 3 and 4
void openStructureFrame(int side);
void drawStructureDiagram(int structureNumber);  // into the current viewport, world window 0..100 set
void drawRingOnlyWiring();
