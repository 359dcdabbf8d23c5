#pragma once
// Replays a recorded page onto any painter: the printer, a PDF file and the viewer all
// draw through here, so every output agrees.

#include "PageDisplayList.h"

class QPainter;

// Draws the page, form first. The painter's transform must map hundredths of a millimetre
// to the device; a point p lands at offset + p x print scale / 100.
void RenderPage(QPainter& painter, const RecordedPage& page);
