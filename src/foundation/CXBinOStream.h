#pragma once
// Archive streams: little-endian binary records (byte 1, int 4, double 8,
// string = int32 length + bytes, owned object = int32 1 + tag + fields or
// int32 0, list = int32 count + entries).

#include <cstdint>
#include <string>

class CXString;

class CXBinOStream
{
public:
    virtual ~CXBinOStream();
    // Moves count bytes between the caller's memory and the stream.
    virtual void Transfer(void* data, std::int64_t count) = 0;
    virtual bool IsOpen();
    virtual void Close();
    virtual bool Failed();

    CXBinOStream& PutByte(int value);
    CXBinOStream& PutInt(std::int32_t value);
    CXBinOStream& PutDouble(double value);
    CXBinOStream& PutString(std::string bytes);
    CXBinOStream& GetByte(std::uint8_t& value);
    CXBinOStream& GetInt(std::int32_t& value);
    CXBinOStream& GetDouble(double& value);
    CXBinOStream& GetString(std::string& value);
};
