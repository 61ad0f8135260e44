#pragma once

// The message enum without its 80 names, for headers that only pass a message along (the full
// list is objects/GMsg.h; editing it then rebuilds only the files that name messages).
namespace GMsg
{
enum EMessage : int;
}
