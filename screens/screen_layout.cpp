/*
 * Sizes panels from the screen's edge-to-edge pixel distance, so 1.0 gives that whole distance.
 */
#include "screens/screen_layout.h"

#include "screens/world_drawing.h"

int screenWidthPart(double fraction) { return int(fraction * (screenViewport.right - screenViewport.left)); }

int screenHeightPart(double fraction) { return int(fraction * (screenViewport.bottom - screenViewport.top)); }
