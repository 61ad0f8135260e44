#pragma once

#include "page/GUIText.h"

// A framed text that the user puts on a graph or a picture, with arrowheads pointing into it. It is
// a subordinate of the annotated object, and its arrowheads are its own subordinates.
class GUITextAnnotation : public GUIText
{
public:
    explicit GUITextAnnotation(GStdObject* parent);
    ~GUITextAnnotation() override = default;

    std::string GetClassnameString() const override { return "GUITextAnnotation"; }

    // Adds an arrowhead at the next free spot beside the annotation, kept inside the annotated
    // object's legal rectangle, and anchors it there. Answers its ID; 0 when none could be made
    // (no page on show, no factory, or the annotation is on no page).
    StdIDT CreateNewArrowhead(StdIDT);
    // Passes the annotated object's changes of place, size and scale on to the arrowheads.
    long Message(GMsg::EMessage message, void* data) override;
    // Copied alone it goes as text; copied with others, all go together as one picture.
    bool IsCopyText(unsigned long count) override { return count == 1; }
    bool IsCopyBitmap(unsigned long count) override { return count != 1; }

    // Size of a new arrowhead and the step between the spots of successive ones, logical units.
    static constexpr double kArrowheadSize = 0.2;
    static constexpr double kArrowheadStep = 0.25;
};
