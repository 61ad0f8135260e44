#pragma once

class QLBProperty;

// Objects that describe themselves as property trees (columns, pages) for the data-sharing
// server. Each description is a new tree that the caller owns and deletes, or null when the
// object gives none.
class QLBPropertyProvider
{
public:
    virtual ~QLBPropertyProvider() = default;

    virtual QLBProperty* BriefDescription() const { return nullptr; }
    virtual QLBProperty* DetailedDescription() const { return nullptr; }
};
