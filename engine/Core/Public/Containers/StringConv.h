#pragma once

#include "CoreTypes.h"
#include <string>

// UTF-8 at the edges (files, fonts, the OS), UTF-32 wide text inside.
namespace StringConv
{
	std::string ToUtf8(const std::wstring& Text);
	std::wstring FromUtf8(const std::string& Text);
	// Whether the bytes are well-formed UTF-8, which FromUtf8 turns into text without replacing any of them.
	bool IsValidUtf8(const std::string& Text);
} // namespace StringConv

#define TCHAR_TO_UTF8(Text) (StringConv::ToUtf8(std::wstring(Text)).c_str())
