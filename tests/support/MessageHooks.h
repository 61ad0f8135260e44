#pragma once

#include "HookScope.h"
#include "objects/GMessenger.h"

// The hook guards of the objects area, apart from Hooks.h so the tests of the areas below it need
// not link it.
namespace GraphoniTest
{
// Whether posted messages are delivered or held back.
using MessageDeliveryScope = HookScope<&GMessenger::SetDeliveringMessages, &GMessenger::IsDeliveringMessages>;
// The application object, without which nothing broadcasts and application messages answer -1.
using ApplicationObjectScope = HookGuard<GMessenger::SApplicationObject>;
}  // namespace GraphoniTest
