// The page's block in the document file: its common object tags, its options, then its objects.

#include <ostream>
#include <string>

#include "fileio/GFileIO.h"
#include "gx/GFileIO_Colors.h"
#include "objects/GMsg.h"
#include "page/GPage.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

void GPage::WriteToXMBLStream(std::wostream* stream)
{
    if (stream == nullptr || !IsWriteOn())
        return;
    const cppstring separator = QLBResourceStrings::StringValueForKey(L"IDSX_SPACE");
    GFileIO::WriteStartTag(stream, kTagPage, true);
    GStdObject::WriteToXMBLStream(stream);

    // Titles and page information are free text: escaped so that none ends its element early.
    GFileIO::WriteLeafTag(stream, kTagPageTitle, GTextUtils::ReplaceCharactersWithCharacterEscapes(m_options.title, true));
    GFileIO::WriteLeafTag(stream, kTagPageColor, GFileIOColors::ConvertSColorToString(GetPageColor()));
    GFileIO::WriteLeafTag(stream, kTagPageDisplayPageInfo, GFileIO::FlagText(m_options.bShowPageInfo) + separator);
    GFileIO::WriteLeafTag(stream, kTagPagePageInfo, GTextUtils::ReplaceCharactersWithCharacterEscapes(m_options.pageInfo, true));
    GFileIO::WriteLeafTag(stream, kTagPageGraphPaper, GFileIO::FlagText(m_options.bGraphPaper) + separator);
    GFileIO::WriteStartTag(stream, kTagPageGraphPaperLineSpacing, false);
    *stream << m_options.lineSpacing << separator;
    GFileIO::WriteEndTag(stream, kTagPageGraphPaperLineSpacing, false);
    GFileIO::WriteLeafTag(stream, kTagPageGraphPaperLineColor, GFileIOColors::ConvertSColorToString(GetGraphPaperLineColor()));
    // Where the replay window stood while this page was on show, and whether it was shown; a
    // page that never stored a place writes where the window stands now (and keeps its own).
    GDeviceRect replay = m_replayPosition;
    if (replay.bottom_ == 0)
        GetReplayWindowPosition(&replay);
    GFileIO::WriteLeafTag(stream, kTagPageReplayWindowPosition,
                          GFileIO::FlagText(m_bReplayShowing) + separator + std::to_wstring(replay.left_) + separator +
                              std::to_wstring(replay.top_) + separator + std::to_wstring(replay.right_) + separator +
                              std::to_wstring(replay.bottom_));

    MessageToAllChildren(GMsg::kWriteToStream, stream, false);
    GFileIO::WriteEndTag(stream, kTagPage, true);
}
