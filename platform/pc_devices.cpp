/*
 * Clears pending input first, then closes graphics before the text console is reset.
 */
#include "platform/pc_devices.h"

#include "platform/console.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/pointer_keys.h"

void resetPcDevices() {
  keyboardClear();
  mouseClear();
  endPointerWalk();
  grClose();
  conReset();
}
