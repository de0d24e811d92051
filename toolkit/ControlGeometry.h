#ifndef CONTROLGEOMETRY_H
#define CONTROLGEOMETRY_H

// Sizes of a labelled control, in pixels: the label, the combo box or line edit
// beside it, and the horizontal gap between the two.
struct ControlGeometry
{
    int labelWidth = 0;
    int labelHeight = 0;
    int controlWidth = 0;
    int controlHeight = 0;
    int gap = 0;

    int totalWidth() const { return labelWidth + gap + controlWidth; }
    int totalHeight() const { return labelHeight > controlHeight ? labelHeight : controlHeight; }
};

#endif // CONTROLGEOMETRY_H
