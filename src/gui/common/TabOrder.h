#pragma once

class QWidget;

// Chains the Tab key through the controls inside `root` in reading order, as its layouts place
// them: a box layout in its own order, a grid row by row and left to right, boxes within boxes
// where they stand. Hidden and disabled controls are passed over by Qt as usual. Tab leaves grids
// and lists of cells (the arrow keys move inside them).
void SetReadingTabOrder(QWidget* root);
