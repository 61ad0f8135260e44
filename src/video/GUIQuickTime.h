#pragma once

#include "page/GUIObject.h"
#include "text/cppstring.h"

// The element area that shows the picture or the movie's frame.
inline const cppstring kGXE_PictureContent = L"GXE_PictureContent";

// The base of the movie and picture page objects. Arrowheads of annotations on them point into
// the image, and the photo-distance helpers measure on it.
class GUIQuickTime : public GUIObject
{
public:
    // type: kPageMovieType or kPagePictureType.
    GUIQuickTime(EStdObjectType type, GStdObject* parent) : GUIObject(type, parent) {}
    ~GUIQuickTime() override = default;

    std::string GetClassnameString() const override { return "GUIQuickTime"; }

    // The image rectangle (the picture-content area) in the object's coordinates; empty while the
    // object has no such area.
    GRealRect GetMovieRect() const;
    void SetMovieRect(const GRealRect& rect);

    // Arrowheads keep their anchors as fractions of the image, wherever the object lays it out.
    GRealRect XGetLegalRectForArrowheads() override;

    // Makes a new photo-distance helper on the page on show and makes it this object's
    // subordinate at its place; answers its ID, 0 when none could be made.
    StdIDT AddPhotoDistance();

    // The video analysis the object was made for: -1 none, 0 video analysis, 1 gel analysis. A
    // gel picture alone on a page gets the gel layout when the page arranges itself.
    int GetVAType() override { return m_VAType; }
    void SetVAType(int type) { m_VAType = type; }

    // The data set the movie plays along with (0: none); the replay window plays it while the
    // movie's page is on show.
    StdIDT GetDataSetID() const override { return m_dataSetID; }
    void SetDataSetID(StdIDT id) { m_dataSetID = id; }

private:
    int m_VAType = -1;
    StdIDT m_dataSetID = 0;
};
