/*
 * Converts text between wide strings and UTF-8, treating each wide character as one whole code
 * point. Encoding and decoding are both lossy on bad input: what cannot be represented comes out
 * as U+FFFD and the conversion carries on. Decoding and validation share one strict sequence
 * decoder, so they agree on what counts as malformed. No state is kept between calls.
 */
#include "Containers/StringConv.h"

namespace StringConv
{
	std::string ToUtf8(const std::wstring& Text)
	{
		std::string Out;
		Out.reserve(Text.size());
		for (wchar_t WideChar : Text)
		{
			uint32 Code = static_cast<uint32>(WideChar);
			// A negative wchar_t turns into a huge unsigned value here, so the upper bound catches
			// it as well.
			if (Code > 0x10FFFF || (Code >= 0xD800 && Code <= 0xDFFF))
			{
				Code = 0xFFFD;
			}
			if (Code < 0x80)
			{
				Out += static_cast<char>(Code);
			}
			else if (Code < 0x800)
			{
				Out += static_cast<char>(0xC0 | (Code >> 6));
				Out += static_cast<char>(0x80 | (Code & 0x3F));
			}
			else if (Code < 0x10000)
			{
				// U+20AC gives E2 82 AC: the top 4 bits, then two groups of 6.
				Out += static_cast<char>(0xE0 | (Code >> 12));
				Out += static_cast<char>(0x80 | ((Code >> 6) & 0x3F));
				Out += static_cast<char>(0x80 | (Code & 0x3F));
			}
			else
			{
				Out += static_cast<char>(0xF0 | (Code >> 18));
				Out += static_cast<char>(0x80 | ((Code >> 12) & 0x3F));
				Out += static_cast<char>(0x80 | ((Code >> 6) & 0x3F));
				Out += static_cast<char>(0x80 | (Code & 0x3F));
			}
		}
		return Out;
	}

	namespace
	{
		// The code point of the sequence that starts at Text[At] and its length in bytes; 0 for a malformed one.
		// Overlong forms (such as C0 AF for '/'), surrogates and code points past U+10FFFF are malformed too.
		size_t DecodeUtf8(const std::string& Text, size_t At, uint32& OutCode)
		{
			const uint8 Lead = static_cast<uint8>(Text[At]);
			int32 Extra = 0;
			uint32 Code = 0;
			if (Lead < 0x80)
			{
				OutCode = Lead;
				return 1;
			}
			if ((Lead & 0xE0) == 0xC0)
			{
				Extra = 1;
				Code = Lead & 0x1F;
			}
			else if ((Lead & 0xF0) == 0xE0)
			{
				Extra = 2;
				Code = Lead & 0x0F;
			}
			else if ((Lead & 0xF8) == 0xF0)
			{
				Extra = 3;
				Code = Lead & 0x07;
			}
			else
			{
				// A continuation byte (80 to BF) or F8 and above cannot start a sequence.
				return 0;
			}
			// At + Extra is the index of the last byte needed, so it must lie inside the text
			// before the loop reads it.
			if (At + static_cast<size_t>(Extra) >= Text.size())
			{
				return 0;
			}
			for (int32 K = 1; K <= Extra; ++K)
			{
				const uint8 Next = static_cast<uint8>(Text[At + K]);
				if ((Next & 0xC0) != 0x80)
				{
					return 0;
				}
				Code = (Code << 6) | (Next & 0x3F);
			}
			static constexpr uint32 Smallest[] = {0, 0x80, 0x800, 0x10000};
			// Indexed by the number of continuation bytes: C0 AF decodes to 0x2F, below the 0x80
			// that two bytes must reach.
			if (Code < Smallest[Extra] || Code > 0x10FFFF || (Code >= 0xD800 && Code <= 0xDFFF))
			{
				return 0;
			}
			OutCode = Code;
			return static_cast<size_t>(Extra) + 1;
		}
	} // namespace

	// Malformed sequences become U+FFFD rather than being dropped or read past the end.
	std::wstring FromUtf8(const std::string& Text)
	{
		std::wstring Out;
		Out.reserve(Text.size());
		for (size_t At = 0; At < Text.size();)
		{
			uint32 Code = 0;
			const size_t Length = DecodeUtf8(Text, At, Code);
			Out += Length == 0 ? L'\xFFFD' : static_cast<wchar_t>(Code);
			// Skipping one byte after a failure lets decoding resume at the next good lead: E2 82
			// 41 gives U+FFFD twice, then 'A'.
			At += Length == 0 ? 1 : Length;
		}
		return Out;
	}

	bool IsValidUtf8(const std::string& Text)
	{
		uint32 Code = 0;
		// A zero Length returns before the increment, so the loop cannot stall; empty text is
		// valid.
		for (size_t At = 0, Length = 0; At < Text.size(); At += Length)
		{
			Length = DecodeUtf8(Text, At, Code);
			if (Length == 0)
			{
				return false;
			}
		}
		return true;
	}
} // namespace StringConv
