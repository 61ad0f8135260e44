#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <utility>

// The one shape of a process-wide hook: what a lower area asks of a higher one (or of the system),
// as a bundle of members whose defaults are the fallbacks. A member is a std::function (empty: the
// fallback); a raw function pointer stays only where a benchmark shows the std::function costs.
// The higher area installs a bundle and keeps the token Install answers; when the token goes, the
// bundle it replaced is back. The program and the tests install the same way, so "who installs X"
// is one grep: GHook<SX>::Install.
//
//   struct SWallClock { std::function<std::time_t()> now; };       // empty: the system's clock
//   GHook<SWallClock>::Token m_clock = GHook<SWallClock>::Install({&FixedClock});
//   ... GHook<SWallClock>::Get().now ...
//
// Get is one atomic load, safe from any thread. Installing and putting back lock a mutex; a bundle
// replaced while another thread still calls through it stays alive until its token goes, so end a
// token after the threads that use its bundle.
template <typename Bundle>
class GHook
{
public:
    class [[nodiscard]] Token
    {
    public:
        // Holds nothing: puts nothing back.
        Token() = default;
        Token(Token&& other) noexcept
            : m_previous(std::move(other.m_previous)),
              m_own(std::exchange(other.m_own, nullptr)),
              m_installed(std::exchange(other.m_installed, false))
        {
        }
        // Takes over the other token. When the other one was installed over this one's bundle
        // (token = GHook::Install(...) again), the token keeps what it replaced first, so its end
        // still puts that back; otherwise it puts back what it replaced before taking over.
        Token& operator=(Token&& other) noexcept
        {
            if (this == &other)
                return *this;
            if (m_installed && other.m_installed && other.m_previous.get() == m_own)
                other.m_previous.reset();
            else
            {
                Release();
                m_previous = std::move(other.m_previous);
            }
            m_own = std::exchange(other.m_own, nullptr);
            m_installed = std::exchange(other.m_installed, false);
            return *this;
        }
        Token(const Token&) = delete;
        Token& operator=(const Token&) = delete;
        ~Token() { Release(); }

        // Installs another bundle; the end of the token still puts back the one it replaced first.
        void Replace(Bundle bundle)
        {
            if (m_installed)
            {
                auto own = std::make_shared<const Bundle>(std::move(bundle));
                m_own = own.get();
                Swap(std::move(own));
            }
            else
                *this = GHook::Install(std::move(bundle));
        }

        // The bundle in place before this token installed its own.
        const Bundle& Previous() const { return m_previous ? *m_previous : Fallbacks(); }
        bool IsInstalled() const { return m_installed; }

    private:
        friend class GHook;
        void Release()
        {
            if (m_installed)
            {
                m_installed = false;
                Swap(std::move(m_previous));
            }
        }

        std::shared_ptr<const Bundle> m_previous;
        const Bundle* m_own = nullptr;  // what this token installed last, only compared
        bool m_installed = false;
    };

    // Installs bundle until the token goes.
    static Token Install(Bundle bundle)
    {
        Token token;
        auto own = std::make_shared<const Bundle>(std::move(bundle));
        token.m_own = own.get();
        token.m_previous = Swap(std::move(own));
        token.m_installed = true;
        return token;
    }

    // Installs nothing; the token puts back the bundle in place now (its Replace installs others).
    static Token Keep() { return Install(Get()); }

    // The bundle in force: the last one installed whose token lives, or the fallbacks.
    static const Bundle& Get() { return *Shared().current.load(std::memory_order_acquire); }

    // The members' defaults.
    static const Bundle& Fallbacks()
    {
        static const Bundle& fallbacks = *new const Bundle{};  // never destroyed, as Shared
        return fallbacks;
    }

private:
    struct SState
    {
        std::mutex mutex;
        std::shared_ptr<const Bundle> owner;  // keeps current alive; null for the fallbacks
        std::atomic<const Bundle*> current{&Fallbacks()};
    };

    // Never destroyed: a token may end during the destruction of statics (a brain kept in one),
    // in any order with this.
    static SState& Shared()
    {
        static SState& state = *new SState;
        return state;
    }

    // Makes bundle current (null: the fallbacks) and answers the one it replaces, which the caller
    // drops outside the lock (its members may own state whose end installs hooks of its own).
    static std::shared_ptr<const Bundle> Swap(std::shared_ptr<const Bundle> bundle)
    {
        SState& state = Shared();
        std::lock_guard<std::mutex> lock(state.mutex);
        state.current.store(bundle ? bundle.get() : &Fallbacks(), std::memory_order_release);
        std::swap(state.owner, bundle);
        return bundle;
    }
};
