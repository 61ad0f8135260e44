#include "page/GXDragAndDrop.h"

#include <array>
#include <cstring>
#include <random>

namespace
{
constexpr char kIDListMagic[8] = {'Q', 'L', 'B', 'I', 'D', 'S', '0', '1'};
constexpr std::size_t kHeaderSize = 16;

void AppendUInt64(std::string& bytes, std::uint64_t value)
{
    for (int i = 0; i < 8; ++i)
        bytes.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::uint64_t ReadUInt64(const std::string& bytes, std::size_t at)
{
    std::uint64_t value = 0;
    for (int i = 7; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

// Bit of each operation, in the order of the platform's mask.
constexpr std::array<std::pair<EDragSourceOperation, std::uint32_t>, 6> kOperationBits{{
    {kDragOperationCopy, 1},
    {kDragOperationLink, 2},
    {kDragOperationGeneric, 4},
    {kDragOperationPrivate, 8},
    {kDragOperationMove, 16},
    {kDragOperationDelete, 32},
}};
}  // namespace

namespace GXDragAndDrop
{
std::string EncodeDataObjectIDs(const GDragInfo::IDList& ids)
{
    std::string bytes(kIDListMagic, sizeof kIDListMagic);
    bytes.reserve(kHeaderSize + 8 * ids.size());
    AppendUInt64(bytes, ids.size());
    for (const std::uint64_t id : ids)
        AppendUInt64(bytes, id);
    return bytes;
}

bool DecodeDataObjectIDs(const std::string& bytes, GDragInfo::IDList* ids)
{
    if (ids == nullptr || bytes.size() < kHeaderSize || std::memcmp(bytes.data(), kIDListMagic, sizeof kIDListMagic) != 0)
        return false;
    const std::uint64_t count = ReadUInt64(bytes, 8);
    // Compared without multiplying, so a huge count cannot wrap around.
    const std::size_t rest = bytes.size() - kHeaderSize;
    if (rest % 8 != 0 || count != rest / 8)
        return false;
    GDragInfo::IDList read;
    read.reserve(static_cast<std::size_t>(count));
    for (std::size_t at = kHeaderSize; at < bytes.size(); at += 8)
        read.push_back(ReadUInt64(bytes, at));
    *ids = std::move(read);
    return true;
}

const std::string& DragToken()
{
    static const std::string token = [] {
        std::random_device device;
        static const char kHex[] = "0123456789abcdef";
        // 128 random bits, as 32 hexadecimal digits.
        std::string text;
        for (int i = 0; i < 4; ++i)
        {
            const std::uint32_t word = device();
            for (int shift = 28; shift >= 0; shift -= 4)
                text.push_back(kHex[(word >> shift) & 0xF]);
        }
        return text;
    }();
    return token;
}

bool ReadDataObjectsPayload(const std::string& payload, const std::string* token, bool sourceInProcess,
                            GDragInfo& info)
{
    const bool ours = sourceInProcess || (token != nullptr && *token == DragToken());
    if (!ours)
        return false;
    GDragInfo::IDList ids;
    if (!DecodeDataObjectIDs(payload, &ids))
        return false;
    info.SetDataObjectIDs(ids);
    return true;
}

std::vector<EDragSourceOperation> OperationsFromMask(std::uint32_t mask)
{
    std::vector<EDragSourceOperation> operations;
    for (const auto& [operation, bit] : kOperationBits)
        if ((mask & bit) != 0)
            operations.push_back(operation);
    return operations;
}

std::uint32_t MaskOfOperation(EDragSourceOperation operation)
{
    for (const auto& [known, bit] : kOperationBits)
        if (known == operation)
            return bit;
    return 0;
}

std::uint32_t MaskFromOperations(const std::vector<EDragSourceOperation>& operations)
{
    std::uint32_t mask = 0;
    for (const EDragSourceOperation operation : operations)
        mask |= MaskOfOperation(operation);
    return mask;
}
}  // namespace GXDragAndDrop
