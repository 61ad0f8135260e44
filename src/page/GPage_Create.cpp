// Making new page objects on a page: from a create message, through the document's factory; the
// user's insert commands with their undo steps, text annotations on graphs and pictures, and the
// default contents of a new page.

#include <memory>
#include <string>

#include "core/GUtils.h"
#include "data/GDataApplicationServices.h"
#include "objects/GMessenger.h"
#include "objects/GMsg.h"
#include "page/GPage.h"
#include "page/GUIObject.h"
#include "page/GUIText.h"
#include "page/SPageGraphServices.h"
#include "page/SPageHooks.h"
#include "text/GHook.h"
#include "text/QLBResourceStrings.h"

namespace
{
// What each create message makes, and the resource key that names the user's undo step.
struct SCreateMessage
{
    GMsg::EMessage message;
    EStdObjectType type;
    const wchar_t* undoKey;
};

constexpr SCreateMessage kCreateMessages[] = {
    {GMsg::kCreateGraphCartesian, kPageGraphCartesianType, L"IDSX_INSERT_GRAPHCARTESIAN"},
    {GMsg::kCreateGraphHistogram, kPageGraphHistogramType, L"IDSX_INSERT_GRAPHHISTOGRAM"},
    {GMsg::kCreateGraphFFT, kPageGraphFFTType, L"IDSX_INSERT_GRAPHFFT"},
    {GMsg::kCreateGraphStripChart, kPageGraphCartesianType, L"IDSX_INSERT_GRAPHSTRIPCHART"},
    {GMsg::kCreateConstant, kPageConstantType, L"IDSX_INSERT_CONSTANT"},
    {GMsg::kCreateTextAnnotation, kPageTextAnnotationType, L"IDSX_INSERT_TEXTANNOTATION"},
    {GMsg::kCreateTable, kPageTableType, L"IDSX_INSERT_TABLE"},
    {GMsg::kCreateText, kPageTextType, L"IDSX_INSERT_TEXT"},
    {GMsg::kCreateOval, kPageOvalType, L"IDSX_INSERT_OVAL"},
    {GMsg::kCreateRectangle, kPageRectangleType, L"IDSX_INSERT_RECTANGLE"},
    {GMsg::kCreatePicture, kPagePictureType, L"IDSX_INSERT_QTPICTURE"},
    {GMsg::kCreateMovie, kPageMovieType, L"IDSX_INSERT_QTMOVIE"},
    {GMsg::kCreateMovieFromFile, kPageMovieType, L"IDSX_INSERT_QTMOVIEFROMVIDEOCAPTURE"},
    {GMsg::kCreateDigitalMeter, kPageDigitalMeterType, L"IDSX_INSERT_DIGITALMETER"},
    {GMsg::kCreateThermometer, kPageThermometerType, L"IDSX_INSERT_THERMOMETER"},
    {GMsg::kCreateGauge, kPageGaugeType, L"IDSX_INSERT_GAUGE"},
    {GMsg::kCreateAnimatedMeter, kPageAnimatedMeterType, L"IDSX_INSERT_ANIMATEDMETER"},
};

const SCreateMessage* FindCreateMessage(GMsg::EMessage message)
{
    for (const SCreateMessage& entry : kCreateMessages)
    {
        if (entry.message == message)
            return &entry;
    }
    return nullptr;
}
}  // namespace

EStdObjectType GPage::PageObjectTypeForCreateMessage(GMsg::EMessage message)
{
    const SCreateMessage* entry = FindCreateMessage(message);
    return entry != nullptr ? entry->type : static_cast<EStdObjectType>(0);
}

cppstring GPage::UndoKeyForCreateMessage(GMsg::EMessage message)
{
    const SCreateMessage* entry = FindCreateMessage(message);
    return entry != nullptr ? cppstring(entry->undoKey) : cppstring();
}

StdIDT GPage::CreateNewUIObject(GMsg::EMessage message, void* data)
{
    const EStdObjectType type = PageObjectTypeForCreateMessage(message);
    GSTD_ASSERT(type != 0);
    const auto factory = GHook<SPageObjectFactory>::Get().make;
    if (type == 0 || !factory)
        return 0;
    // An FFT graph finds its data through the selection while it sets itself up.
    const bool fft = message == GMsg::kCreateGraphFFT;
    if (!fft)
        SelectAll(false);
    std::unique_ptr<GStdObject> made = factory(type, this);
    auto* object = dynamic_cast<GUIObject*>(made.get());
    if (object == nullptr)
    {
        // A kind without a class of its own has only a stand-in for blocks read from files,
        // which a command cannot set up: nothing is made, as if the object had refused.
        GSTD_TRACE(L"CreateNewUIObject: no page object of kind " + std::to_wstring(type) + L" can be made");
        return 0;
    }
    // Made objects start silent; a working page object tells its listeners (subordinates, linked
    // axes) of its changes.
    object->EnableBroadcasting();
    // The object sets itself up before the page takes it, and may refuse.
    const long answer = message == GMsg::kCreateMovieFromFile ? object->Message(GMsg::kPageObjectCreatedFromFile, data)
                                                              : object->Message(GMsg::kPageObjectCreated, data);
    if (!fft)
        object->Message(GMsg::kSelectObject, nullptr);
    if (answer == -1)
        return 0;
    GetChildPtrList().push_back(made.release());
    OSFinishLayering();
    // A new object looks like the last one of its kind the user made.
    object->SetupCopyFromMostRecentlyCreated();
    const StdIDT id = object->GetID();
    object->HandleOptionsDlgChanges();

    if (message == GMsg::kCreateGraphStripChart)
    {
        const SPageGraphServices& services = GHook<SPageGraphServices>::Get();
        const bool stripChart = !services.makeStripChart || services.makeStripChart(*object);
        GSTD_ASSERT(stripChart);
    }
    if (message == GMsg::kCreateText && !object->IsAutoCreated())
        object->Message(GMsg::kResumeLocalEdit, nullptr);

    // The data browser lists page objects' data, and the toolbars follow what the page holds.
    GMessenger::AppMessage(GMsg::kSyncDataBrowser, nullptr);
    GMessenger::DispatchMessage(kMainWindowType, GMsg::kUpdateToolbar, nullptr);
    if (fft)
    {
        SelectAll(false);
        if (GStdObject* graph = GetChildPtrByID(id))
            graph->Message(GMsg::kSelectObject, nullptr);
    }
    Refresh();
    return id;
}

StdIDT GPage::CreateNewUIObjectWithUndo(GMsg::EMessage message, void* data)
{
    const cppstring key = UndoKeyForCreateMessage(message);
    GDataApplicationServices::RecordComboUndo(key.empty() ? cppstring() : QLBResourceStrings::StringValueForKey(key.c_str()),
                                              true, false);
    return CreateNewUIObject(message, data);
}

void* GPage::UserCreateNewUIObjectWithUndo(GMsg::EMessage message, void* data)
{
    if (message == GMsg::kCreateTextAnnotation)
    {
        HandleNewTextAnnotation();
        return nullptr;
    }
    const StdIDT id = CreateNewUIObjectWithUndo(message, data);
    if (id == 0)
        return nullptr;
    if (auto* object = dynamic_cast<GUIObject*>(GetDeepChildPtrByID(id)))
        object->UserCreated();
    return nullptr;
}

void GPage::NewDefaultUIObjects(unsigned long)
{
    DeleteGUIObjects(GetChildIDVector());
    const StdIDT id = CreateNewUIObject(GMsg::kCreateText, nullptr);
    auto* text = dynamic_cast<GUIText*>(GetChildPtrByID(id));
    if (text == nullptr)
        return;
    cppstring defaultText = QLBResourceStrings::StringValueForKey(L"IDSX_DEFAULT_GN_TEXT");
    text->SetAutoCreated(true);
    text->Message(GMsg::kSetAutoCreatedText, &defaultText);
    text->SetBackgroundTransparent(true);
    FitObjectsToPage();
    // The top stays; the text takes the middle three fifths of the width and the upper half.
    GRealRect bounds = text->GetXBounds();
    const double width = bounds.Width();
    const double height = bounds.Height();
    bounds.left_ += width / 5.0;
    bounds.right_ -= width / 5.0;
    bounds.bottom_ -= height / 2.0;
    text->SetXBounds(bounds);
    SelectAll(false);
}

// ---- Text annotations ----

void GPage::HandleNewTextAnnotation()
{
    const std::vector<EStdObjectType> annotatable = {kPageGraphCartesianType, kPageGraphHistogramType,
                                                     kPageGraphFFTType, kPagePictureType};
    StdIDVector targetIDs = GetSelectedIDsByTypeVector(annotatable, false);
    if (targetIDs.empty())
        targetIDs = GetObjectIDsByTypeVector(annotatable);
    if (!targetIDs.empty())
    {
        GDataApplicationServices::RecordComboUndo(QLBResourceStrings::StringValueForKey(L"IDSX_INSERT_TEXTANNOTATION"),
                                                  false, false);
    }
    // Annotations join the page as they are made: the targets were taken first, by ID.
    for (const StdIDT id : targetIDs)
    {
        auto* target = dynamic_cast<GUIObject*>(GStdObject::GetStdObjectPtr(id));
        GSTD_ASSERT(target != nullptr);
        if (target == nullptr)
            continue;
        SelectAll(false);
        target->AddTextAnnotationWithOffset();
    }
    Refresh();
}
