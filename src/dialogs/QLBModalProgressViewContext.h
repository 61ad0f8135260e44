#pragma once

// The base of objects on whose behalf a modal progress sheet shows (a wireless device's
// interface while it connects). The interface clears the flag when it begins a connection
// attempt and sets it when the attempt has ended, however it ended.
class QLBModalProgressViewContext
{
public:
    QLBModalProgressViewContext() = default;
    virtual ~QLBModalProgressViewContext() = default;

    bool m_connectionAttemptEnded = false;
};
