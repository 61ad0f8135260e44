#pragma once

// One scope guard for every process-wide hook the product offers its tests. A test that installs
// a hook does it through a guard, so the hook is put back when the scope ends, also when a failed
// ASSERT returns from the test early; otherwise the next test would run with it.

#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>

#include "text/GHook.h"

namespace GraphoniTest
{
// The guard of a hook of the program's one shape (GHook<SBundle>, text/GHook.h): the token itself,
// with the constructors a test writes. Begun without a bundle, it keeps the one in force and puts
// it back at the end; Install replaces the bundle for the rest of the scope. A bundle of one member
// is given as that member.
//
//   GraphoniTest::HookGuard<SWallClock> clock(&FixedClock);   // installed until the scope ends
template <typename Bundle>
class HookGuard
{
public:
    HookGuard() : m_token(GHook<Bundle>::Keep()) {}
    explicit HookGuard(Bundle bundle) : m_token(GHook<Bundle>::Install(std::move(bundle))) {}
    template <typename First, typename... Rest>
        requires(!std::is_same_v<std::remove_cvref_t<First>, Bundle>)
    explicit HookGuard(First&& first, Rest&&... rest)
        : HookGuard(Bundle{std::forward<First>(first), std::forward<Rest>(rest)...})
    {
    }

    void Install(Bundle bundle) { m_token.Replace(std::move(bundle)); }
    template <typename First, typename... Rest>
        requires(!std::is_same_v<std::remove_cvref_t<First>, Bundle>)
    void Install(First&& first, Rest&&... rest)
    {
        Install(Bundle{std::forward<First>(first), std::forward<Rest>(rest)...});
    }
    // The bundle in force when the guard began.
    const Bundle& Previous() const { return m_token.Previous(); }

private:
    typename GHook<Bundle>::Token m_token;
};

namespace Detail
{
// What a setter takes: its one argument itself, or all of them as one tuple.
template <typename... Args>
struct HookOf
{
    using type = std::tuple<std::remove_cvref_t<Args>...>;
};
template <typename Arg>
struct HookOf<Arg>
{
    using type = std::remove_cvref_t<Arg>;
};

template <typename Function>
struct SetterTraits;

template <typename Result, typename... Args>
struct SetterTraits<Result (*)(Args...)>
{
    using ResultType = Result;
    static constexpr std::size_t kArgumentCount = sizeof...(Args);
    using Hook = typename HookOf<Args...>::type;
};

template <typename Result, typename... Args>
struct SetterTraits<Result (*)(Args...) noexcept> : SetterTraits<Result (*)(Args...)>
{
};
}  // namespace Detail

// Set is the hook's setter. When it answers the hook it replaces (the usual shape), that is what
// the guard keeps; when it answers nothing, Get reads the hook in place before the guard sets its
// own. A setter with several arguments takes them as one tuple (Get may answer a pair).
//
//   HookScope<&GDocument::SetAddPageDialog> dialog(&AddNoPage);   // installed until the scope ends
//   HookScope<&GDocument::SetAddPageDialog> saved;                // only put back at the end
//   saved.Install(&AddOnePage);                                   // ... after installing this
template <auto Set, auto Get = nullptr>
class HookScope
{
    using Traits = Detail::SetterTraits<decltype(Set)>;

public:
    using Hook = typename Traits::Hook;

    // Keeps the hook in place, to put it back at the end; the test installs its own later.
    HookScope() : m_previous(Current()) {}

    // Installs hook for the length of the scope.
    explicit HookScope(Hook hook) : m_previous(Replace(std::move(hook))) {}
    template <typename First, typename Second, typename... Rest>
    HookScope(First&& first, Second&& second, Rest&&... rest)
        : HookScope(Hook(std::forward<First>(first), std::forward<Second>(second), std::forward<Rest>(rest)...))
    {
    }

    ~HookScope() { Apply(std::move(m_previous)); }

    HookScope(const HookScope&) = delete;
    HookScope& operator=(const HookScope&) = delete;

    // Installs another hook; the end of the scope still puts back the one there at the start.
    void Install(Hook hook) { Apply(std::move(hook)); }
    template <typename First, typename Second, typename... Rest>
    void Install(First&& first, Second&& second, Rest&&... rest)
    {
        Apply(Hook(std::forward<First>(first), std::forward<Second>(second), std::forward<Rest>(rest)...));
    }

    // The hook that was in place when the scope began.
    const Hook& Previous() const { return m_previous; }

private:
    static constexpr bool kSetterAnswersPrevious = !std::is_void_v<typename Traits::ResultType>;
    static_assert(kSetterAnswersPrevious || !std::is_same_v<decltype(Get), std::nullptr_t>,
                  "a setter that does not answer the hook it replaces needs a getter");

    static decltype(auto) Apply(Hook hook)
    {
        if constexpr (Traits::kArgumentCount == 1)
            return Set(std::move(hook));
        else
            return std::apply(Set, std::move(hook));
    }

    static Hook Replace(Hook hook)
    {
        if constexpr (kSetterAnswersPrevious)
            return Hook(Apply(std::move(hook)));
        else
        {
            Hook previous(Get());
            Apply(std::move(hook));
            return previous;
        }
    }

    // The hook in place now. A setter without a getter is asked by installing an empty hook and
    // putting the answer straight back: do that before the test starts threads that use the hook.
    static Hook Current()
    {
        if constexpr (!std::is_same_v<decltype(Get), std::nullptr_t>)
            return Hook(Get());
        else
        {
            Hook previous(Apply(Hook{}));
            Apply(previous);
            return previous;
        }
    }

    Hook m_previous;
};
}  // namespace GraphoniTest
