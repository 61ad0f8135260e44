#include <istream>
#include <new>

#include "core/GUtils.h"
#include "core/GVersion.h"
#include "document/GDocument.h"
#include "fileio/GFileIO.h"
#include "text/GBasePreferences.h"
#include "text/GEdition.h"
#include "text/GTextUtils.h"
#include "text/QLBResourceStrings.h"

// The quick pass over the head of a document file before it is opened, and the version
// comparisons that readers of older files use.

namespace
{
// The longest run of tags the pre-read looks at: the header tags stand at the head of the
// document block, so a file that hides them further is treated as one without them.
constexpr int kMaxPrereadTags = 100000;

cppstring UpToBlank(cppstring text)
{
    GTextUtils::UpTo(text, L" ");
    return text;
}

cppstring ComposeNotice(const wchar_t* key, const wchar_t* appMarkerKey, const wchar_t* versionMarkerKey,
                        const cppstring& version)
{
    cppstring text = QLBResourceStrings::StringValueForKey(key);
    if (appMarkerKey != nullptr)
        text = GTextUtils::StringReplace(text, QLBResourceStrings::StringValueForKey(appMarkerKey),
                                         GEdition::kApplicationName);
    if (versionMarkerKey != nullptr)
        text = GTextUtils::StringReplace(text, QLBResourceStrings::StringValueForKey(versionMarkerKey), version);
    cppstring shown;
    for (const wchar_t c : text)
    {
        if (c != L'\n')
            shown += c;
    }
    return shown;
}
}  // namespace

void GDocument::PrereadTags(GFileIO* io, ETagType endTag, const std::vector<TagOfInterest*>& tags)
{
    for (TagOfInterest* record : tags)
    {
        record->found = false;
        record->text.clear();
    }
    if (io == nullptr)
        return;
    for (int step = 0; step < kMaxPrereadTags; ++step)
    {
        const ETagType tag = io->GetNextTag();
        if (tag == endTag)
            break;
        bool matched = false;
        for (TagOfInterest* record : tags)
        {
            if (record->tag == tag)
            {
                record->found = true;
                record->text = io->GetTagContent(tag);
                matched = true;
                break;
            }
        }
        // The document block is entered, so that the scan reaches the header tags inside it.
        if (!matched && tag != kTagDocument && tag != kEndOfStream && tag != kEndTag)
            io->FlushTag(tag);
        bool all = true;
        for (const TagOfInterest* record : tags)
            all = all && record->found;
        if (all || tag == kEndOfStream || tag == kTagStop || tag == kEndTag)
            break;
    }
}

SDocumentFileHead GDocument::ReadFileHead(std::wistream* stream)
{
    TagOfInterest version(kTagVersion);
    TagOfInterest required(kTagRequiredVersion);
    TagOfInterest creator(kTagCreatorApp);
    const std::vector<TagOfInterest*> tags{&version, &required, &creator};
    {
        // No size and no name: the pre-read shows no progress window.
        GFileIO reader(stream, 0, cppstring());
        PrereadTags(&reader, kTagPage, tags);
    }
    SDocumentFileHead head;
    head.version = version.found ? UpToBlank(version.text) : cppstring();
    head.requiredVersion = required.found ? UpToBlank(required.text) : cppstring();
    if (creator.found && !creator.text.empty())
        head.appType = static_cast<EAppType>(static_cast<std::int32_t>(GTextUtils::CPPStringToLong(creator.text)));
    else
        head.appType = kAppTypePro;
    return head;
}

SVersionDecision GDocument::DecideFileVersion(const SDocumentFileHead& head, const cppstring& thisVersion,
                                              bool warnWhenNewer)
{
    if (head.appType != kAppTypeThisEdition)
    {
        // Another writer: no version is compared at all.
        if (head.appType == kAppTypeNexbench)
            return {L"IDSX_FILE_FROM_NEXBENCH_APP", true};
        return {L"IDSX_FILE_FROM_DIFFERENT_APP", true};
    }
    const GVersion mine(thisVersion);
    // A missing version reads as 0.0.0.0, which no version is below.
    if (mine < GVersion(head.requiredVersion))
        return {L"IDSX_NEW_FILE_WONT_WORK", false};
    if (mine < GVersion(head.version) && warnWhenNewer)
        return {L"IDSX_NEWER_FILE_WARNING", true};
    return {};
}

bool GDocument::PreCheckVersion(GFileRef* file)
{
    if (file == nullptr || !file->IsOpen() || file->GetFStream() == nullptr)
        return true;
    SDocumentFileHead head;
    try
    {
        head = ReadFileHead(file->GetFStream());
    }
    catch (const std::bad_alloc&)
    {
        // A head that exhausts memory is no document this program wrote.
        GUtils::MessageBox(QLBResourceStrings::StringValueForKey(L"IDSX_FILE_TOO_DAMAGED_TO_READ"));
        return false;
    }
    const bool warn = QLBResourceStrings::StringValueForKey(L"IDSX_WARN_WHEN_LOADING_NEWER_FILE") == L"on";
    const SVersionDecision decision = DecideFileVersion(head, GBasePreferences::Version(), warn);
    if (decision.noticeKey == nullptr)
        return decision.bOpen;
    const cppstring key = decision.noticeKey;
    cppstring notice;
    if (key == L"IDSX_NEW_FILE_WONT_WORK")
        notice = ComposeNotice(decision.noticeKey, L"IDSX_NEW_FILE_WONT_WORK_APP", L"IDSX_NEW_FILE_WONT_WORK_VER",
                               head.version);
    else if (key == L"IDSX_NEWER_FILE_WARNING")
        notice = ComposeNotice(decision.noticeKey, L"IDSX_NEWER_FILE_WARNING_APP", L"IDSX_NEWER_FILE_WARNING_VER",
                               head.version);
    else
        notice = ComposeNotice(decision.noticeKey, nullptr, nullptr, cppstring());
    GUtils::MessageBox(notice);
    return decision.bOpen;
}

bool GDocument::FileVersionOlderThan(const cppstring& edition, const cppstring& pro, const cppstring& otherApp) const
{
    const GVersion file(m_FileVersion);
    if (file.Ignore())
        return false;
    const auto olderThan = [&file](const cppstring& limitText) {
        const GVersion limit(limitText);
        return !limit.Ignore() && file < limit;
    };
    switch (m_FileAppType)
    {
    case kAppTypePro:
        return olderThan(pro);
    case kAppTypeThisEdition:
        return olderThan(edition);
    case kAppTypeVistamere:
        return olderThan(otherApp);
    default:
        return false;
    }
}
