#pragma once

// A font as drawing asks for it. So far its size, which the preferences scale for large text.
class GFontSpec
{
public:
    GFontSpec() = default;
    explicit GFontSpec(int fontSize) : m_fontSize(fontSize) {}

    // In whole points.
    int GetFontSize() const { return m_fontSize; }
    void SetFontSize(int fontSize) { m_fontSize = fontSize; }

private:
    int m_fontSize = 12;
};
