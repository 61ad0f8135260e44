#pragma once

#include <vector>

#include "objects/GStdObject.h"
#include "text/cppstring.h"

// The application's accessibility object (a singleton: its ID is its kind). So far the settings
// of audio graphs and embossed output that the preferences keep.
class GAccessibility : public GStdObject
{
public:
    // Settings start from the resource settings of audio graphs and embossing.
    explicit GAccessibility(GStdObject* parent);
    ~GAccessibility() override = default;

    // The selected playback length of an audio graph trace, in seconds; or the entry at index.
    int GetPlaybackLength() const { return GetPlaybackLength(m_playbackLengthIndex); }
    int GetPlaybackLength(unsigned long index) const;
    unsigned long GetNumPlaybackLengths() const { return m_playbackLengths.size(); }
    unsigned long GetPlaybackLengthIndex() const { return m_playbackLengthIndex; }
    void SetPlaybackLengthIndex(unsigned long index) { m_playbackLengthIndex = index; }

    bool IsPopOnGridLines() const { return m_bPopOnGridLines; }
    void SetPopOnGridLines(bool pop) { m_bPopOnGridLines = pop; }

    cppstring GetEmbossingFontName() const { return m_embossingFontName; }
    void SetEmbosssingFontName(const cppstring& name) { m_embossingFontName = name; }
    double GetEmbossingScaleFactor() const { return m_embossingScaleFactor; }
    void SetEmbossingScaleFactor(double factor) { m_embossingScaleFactor = factor; }
    bool IsAlwaysShowEmbossingOptionsDlg() const { return m_bAlwaysShowEmbossingOptionsDlg; }
    void SetAlwaysShowEmbossingOptionsDlg(bool always) { m_bAlwaysShowEmbossingOptionsDlg = always; }

private:
    std::vector<int> m_playbackLengths;
    unsigned long m_playbackLengthIndex = 0;
    bool m_bPopOnGridLines = false;
    cppstring m_embossingFontName;
    double m_embossingScaleFactor = 3.125;
    bool m_bAlwaysShowEmbossingOptionsDlg = true;
};
