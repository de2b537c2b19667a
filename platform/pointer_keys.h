#pragma once
// What the pointer means to a reader of keys (the text screens and every
// key read outside the pages' own pointer handling): the keys it stands for.
// A right click is Esc; on a text screen the wheel is PgUp or PgDn, a click
// on a key's name in a help line is that key, a click on an item walks the
// highlight there with the arrows, one key at a time, and a double click
// then chooses it as the screen's help line says (Enter, or Space where the
// line names Space and not Enter).
#include "platform/mouse.h"

void pointerAsKeys(const MouseEvent& event);
// Called when the keyboard is empty: the next arrow of a walk in progress.
void continuePointerWalk();
// A key put in by a host ends a walk: the user has taken over.
void endPointerWalk();
bool pointerWalking();
