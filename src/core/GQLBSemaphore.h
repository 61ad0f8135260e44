#pragma once

// A counting semaphore, starting at 0: a post with nobody waiting is remembered, a wait at 0
// blocks without limit until a post.
class GQLBSemaphore
{
public:
    GQLBSemaphore();
    ~GQLBSemaphore();

    GQLBSemaphore(const GQLBSemaphore&) = delete;
    GQLBSemaphore& operator=(const GQLBSemaphore&) = delete;

    void Wait();
    void Post();
    // Takes one without waiting; false when the count is 0.
    bool TryWait();

    // The semaphore's handle; 0 when none could be made (posts and waits then do nothing).
    unsigned GetHandle() const { return m_nSemaphore; }

private:
    unsigned m_nSemaphore;
};
