/*
 * Builds a mip chain by halving a picture again and again, each level from the one before. sRGB
 * colours go through lookup tables to linear light and back, so the averaging loop calls no power
 * function. The tables are made on first use and shared by later calls.
 */
#include "TextureMips.h"

#include <cmath>
#include <thread>
#include <vector>

namespace
{
	struct FCoding
	{
		float ToLinear[256];
		// The sRGB code of each linear value in steps of 1/65535, so that dark shades round as well as light ones.
		uint8 ToCode[65536];
	};

	const FCoding& GetCoding()
	{
		// A static local is initialised once even when several threads arrive together; the tables
		// then stay for the life of the process.
		static const FCoding* Coding = []
		{
			FCoding* Out = new FCoding();
			for (int32 Code = 0; Code < 256; ++Code)
			{
				const double C = Code / 255.0;
				Out->ToLinear[Code] = static_cast<float>(C <= 0.04045 ? C / 12.92 : std::pow((C + 0.055) / 1.055, 2.4));
			}
			for (int32 Index = 0; Index < 65536; ++Index)
			{
				const double L = Index / 65535.0;
				const double C = L <= 0.0031308 ? L * 12.92 : 1.055 * std::pow(L, 1.0 / 2.4) - 0.055;
				Out->ToCode[Index] = static_cast<uint8>(std::lround(FMath::Clamp(C, 0.0, 1.0) * 255.0));
			}
			return Out;
		}();
		return *Coding;
	}

	TextureMips::FLevel Halve(const uint8* Source, int32 Width, int32 Height, bool bSRGB)
	{
		// Fetched before the workers start, which then only read it.
		const FCoding& Coding = GetCoding();
		TextureMips::FLevel Level;
		// Rounding down turns 5 texels into 2, made from texels 0 to 3.
		Level.Width = FMath::Max(Width / 2, 1);
		Level.Height = FMath::Max(Height / 2, 1);
		Level.Pixels.SetNum(Level.Width * Level.Height * 4);
		auto HalveRows = [&](int32 FirstRow, int32 EndRow)
		{
			for (int32 Y = FirstRow; Y < EndRow; ++Y)
			{
				// An odd last row or column, or a side already 1 texel long, reuses the texels it has.
				const uint8* Row0 = Source + static_cast<int64>(FMath::Min(Y * 2, Height - 1)) * Width * 4;
				const uint8* Row1 = Source + static_cast<int64>(FMath::Min(Y * 2 + 1, Height - 1)) * Width * 4;
				uint8* Out = &Level.Pixels[Y * Level.Width * 4];
				for (int32 X = 0; X < Level.Width; ++X)
				{
					const int32 X0 = FMath::Min(X * 2, Width - 1) * 4;
					const int32 X1 = FMath::Min(X * 2 + 1, Width - 1) * 4;
					for (int32 Channel = 0; Channel < 4; ++Channel)
					{
						const uint8 A = Row0[X0 + Channel], B = Row0[X1 + Channel], C = Row1[X0 + Channel],
									D = Row1[X1 + Channel];
						if (bSRGB && Channel < 3)
						{
							const float Sum =
								Coding.ToLinear[A] + Coding.ToLinear[B] + Coding.ToLinear[C] + Coding.ToLinear[D];
							// Two black and two white texels sum to 2.0, giving index 32768 and
							// code 188, where averaging the codes would give 128. The largest sum,
							// 4.0, lands on 65535, the last entry.
							Out[X * 4 + Channel] = Coding.ToCode[static_cast<int32>(Sum * (65535.0f / 4.0f) + 0.5f)];
						}
						else
						{
							// Adding 2 rounds to the nearest value, with halves going up.
							Out[X * 4 + Channel] = static_cast<uint8>((A + B + C + D + 2) / 4);
						}
					}
				}
			}
		};
		// A large picture is halved on several threads: it is made while a frame waits for it.
		const int32 NumThreads = FMath::Clamp(static_cast<int32>(std::thread::hardware_concurrency()), 1,
											  FMath::Clamp(Level.Height / 128, 1, 8));
		std::vector<std::thread> Workers;
		// Rounded up so that no row is left over. The calling thread takes the first band itself.
		const int32 RowsPerThread = (Level.Height + NumThreads - 1) / NumThreads;
		for (int32 Thread = 1; Thread < NumThreads; ++Thread)
		{
			Workers.emplace_back(HalveRows, Thread * RowsPerThread,
								 FMath::Min((Thread + 1) * RowsPerThread, Level.Height));
		}
		HalveRows(0, FMath::Min(RowsPerThread, Level.Height));
		// The workers write into Level through a reference, so they must end before it is
		// returned.
		for (std::thread& Worker : Workers)
		{
			Worker.join();
		}
		return Level;
	}
} // namespace

TArray<TextureMips::FLevel> TextureMips::MakeLevels(const uint8* Pixels, int32 Width, int32 Height, bool bSRGB)
{
	TArray<FLevel> Levels;
	// A 1 x 1 picture has nothing below it and gives an empty list.
	while (Width > 1 || Height > 1)
	{
		// Halve finishes reading the last level before Add can move the array's storage.
		Levels.Add(Halve(Levels.IsEmpty() ? Pixels : Levels.Last().Pixels.GetData(), Width, Height, bSRGB));
		Width = Levels.Last().Width;
		Height = Levels.Last().Height;
	}
	return Levels;
}
