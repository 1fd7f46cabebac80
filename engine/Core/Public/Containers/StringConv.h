#pragma once

#include "CoreTypes.h"
#include <string>

// UTF-8 at the edges (files, fonts, the OS), UTF-32 wide text inside.
namespace StringConv
{
	std::string ToUtf8(const std::wstring& Text);
	std::wstring FromUtf8(const std::string& Text);
} // namespace StringConv

#define TCHAR_TO_UTF8(Text) (StringConv::ToUtf8(std::wstring(Text)).c_str())
