#pragma once

// Every message number of the program, in one enum.
namespace GMsg
{
enum EMessage : int
{
    kDebugTrace = 57,
    kGetDecimalPointChar = 59,
};
}
