/*
 * Reads keys until one is an answer, taking a function key's waiting second code along with its
 * prefix.
 */
#include "operations/yes_no_answer.h"

#include "platform/key_codes.h"
#include "platform/keyboard.h"

bool readYesOrNo() {
  for (;;) {
    int key = readKeyCode();
    if (key == extendedPrefix) {
      if (keyWaiting()) readKeyCode();
      continue;
    }
    if (key == 'Y' || key == 'y') return true;
    if (key == 'N' || key == 'n' || key == escapeKey) return false;
  }
}
