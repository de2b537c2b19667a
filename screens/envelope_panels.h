#pragma once
// The envelope graphs of the partial page and of the overview, and the one
// sustain end shared by every envelope graph of every partial: time runs right and level up, both
// in stored units, so the graphs draw the voice's bytes directly.
#include "screens/world_drawing.h"

enum Envelope { pitchEnvelope, tvfEnvelope, tvaEnvelope };

// The envelope of a partial in the colour in force, over what is there, with
// panel as the world window (left set): the partial page's panels and the
// overview's summaries draw the same shapes at their own sizes. TVA and TVF
// run from silence to silence, the pitch envelope from its level 0 to its end
// level; every shape holds its sustain level to the common sustain end.
void drawEnvelopeShape(Envelope envelope, int partial, const WorldWindow& panel);

// Each erases its graph area, draws the partial's envelope in the colour in
// force and leaves its own world window set.
void drawTvaEnvelope(int partial);
void drawTvfEnvelope(int partial);
void drawPitchEnvelope(int partial);
// The latest of the partial's TVA, TVF and pitch key-down times, plus the
// shortest sustain segment a graph shows (100).
float partialSustainEnd(int partial);
float sustainEndTime();  // the latest over all four partials, switched on or not

// The breakpoints of a partial page's envelope graph that a pointer can move:
// where each is drawn (full-screen pixels), the partial byte of the time
// before it and of its level (-1: none to move that way), and how many pixels
// one step of a byte moves it across and up.
struct EnvelopeHandle {
  int x, y;
  int timeOffset, levelOffset;
};
enum { envelopeHandleCapacity = 8 };
struct EnvelopeGraph {
  EnvelopeHandle handles[envelopeHandleCapacity];
  int count;
  double pixelsPerTime, pixelsPerLevel;
};
EnvelopeGraph partialPageEnvelope(Envelope envelope, int partial);
