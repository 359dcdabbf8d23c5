#pragma once
// The depth axis on the left of a depth chart's plot area, shared by the cumulative-profile and
// change-by-depth charts.

class ClassCrDraw;
struct AxisSetting;

// Header lines at (left, top), "深度" and "GL-m", ticks labelled every step from 0 (none at 0) and
// the dotted minor grid across to right. Sheet millimetres, y upward. Leaves font 2.
void DrawDepthAxis(ClassCrDraw& draw, double left, double top, double right, const AxisSetting& depth);
