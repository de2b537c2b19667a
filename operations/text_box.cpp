#include "operations/text_box.h"

#include "platform/console.h"

void putRepeated(unsigned char c, int count) {
  for (int i = 0; i < count; ++i) conPutChar(c);
}
