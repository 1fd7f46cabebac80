/*
 * Paints the campus model as a flat map seen from above and encodes it as a PNG in memory.
 * DrawGuideImage lays down the ground colour, sorts the blocks by height and has FillFootprint
 * paint them one over another, so the paint order alone decides what is visible. EncodePng then
 * lets MakePalette count the colours and writes palette indices if they fit, plain RGB otherwise.
 * GuidePixel maps a single point in metres to a pixel and must keep the same mapping as
 * FillFootprint, or points placed with it would drift off the picture.
 */
#include "GuideImage.h"

#include "CampusBuilders.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace ContentGen
{
	namespace
	{
		// Shade scales the sRGB values directly, before clamping: 0.5 at shade 0.55 is 0.275,
		// which becomes byte 70.
		std::array<uint8_t, 3> ToBytes(const std::array<double, 3>& Srgb, double Shade = 1.0)
		{
			std::array<uint8_t, 3> Out{};
			for (int Channel = 0; Channel < 3; ++Channel)
			{
				Out[Channel] = static_cast<uint8_t>(std::lround(std::clamp(Srgb[Channel] * Shade, 0.0, 1.0) * 255.0));
			}
			return Out;
		}

		// Fills the block's footprint, shrunk by Inset metres, testing pixel centres.
		void FillFootprint(FGuideImage& Image, const FBlock& Block, double Inset, std::array<uint8_t, 3> Colour)
		{
			// Block sizes are centimetres, so dividing by 200 gives half the size in metres: 2000
			// becomes 10. Inset comes off every side.
			const double HalfX = Block.Size.X / 200.0 - Inset;
			const double HalfY = Block.Size.Y / 200.0 - Inset;
			// A block too narrow for the inset paints nothing, so whatever was painted there
			// before stays.
			if (HalfX <= 0.0 || HalfY <= 0.0)
			{
				return;
			}
			const FVec2 Centre{Block.Center.X / 100.0, Block.Center.Y / 100.0};
			const FVec2 AxisX = Heading(Block.Yaw);
			const FVec2 AxisY = RightOf(Block.Yaw);
			// Half extents of the upright box round the turned rectangle, which limit the pixels
			// to scan. Half sizes 10 and 5 at a yaw of 45 degrees reach about 10.6 both ways.
			const double ReachX = std::abs(AxisX.X) * HalfX + std::abs(AxisY.X) * HalfY;
			const double ReachY = std::abs(AxisX.Y) * HalfX + std::abs(AxisY.Y) * HalfY;
			const double Scale = Image.Size / GuideSpan;
			const double Left = GuideCentreX - GuideSpan * 0.5;
			const double Top = GuideCentreY - GuideSpan * 0.5;
			// Rounding outwards may take in a pixel too many, which the exact test below rejects.
			// Clamping cuts off what lies beyond the picture; for a block wholly outside, the
			// minimum passes the maximum and the loops do not run.
			const int MinColumn = std::max(0, static_cast<int>(std::floor((Centre.X - ReachX - Left) * Scale)));
			const int MaxColumn =
				std::min(Image.Size - 1, static_cast<int>(std::ceil((Centre.X + ReachX - Left) * Scale)));
			const int MinRow = std::max(0, static_cast<int>(std::floor((Centre.Y - ReachY - Top) * Scale)));
			const int MaxRow = std::min(Image.Size - 1, static_cast<int>(std::ceil((Centre.Y + ReachY - Top) * Scale)));
			for (int Row = MinRow; Row <= MaxRow; ++Row)
			{
				for (int Column = MinColumn; Column <= MaxColumn; ++Column)
				{
					const FVec2 Point{Left + (Column + 0.5) / Scale, Top + (Row + 0.5) / Scale};
					const FVec2 Offset = Point - Centre;
					// The dot products give the offset along the block's own axes, so one test
					// serves any yaw. Edges count as inside, so abutting blocks leave no gap
					// between them.
					if (std::abs(Dot(Offset, AxisX)) <= HalfX && std::abs(Dot(Offset, AxisY)) <= HalfY)
					{
						uint8_t* Pixel = &Image.Rgb[(static_cast<size_t>(Row) * Image.Size + Column) * 3];
						std::copy(Colour.begin(), Colour.end(), Pixel);
					}
				}
			}
		}

		// Windows, doors and roofs are too small to show. Buildings are drawn whole from the layout: one built
		// round a hall stands as several blocks.
		bool Drawn(const FBlock& Block)
		{
			return Block.Kind != EBlockKind::Facade && Block.Kind != EBlockKind::Building;
		}

		// The picture's colours and each pixel's index among them; false when it has more than a palette holds.
		bool MakePalette(const FGuideImage& Image, std::vector<png_color>& Palette, std::vector<uint8_t>& Indices)
		{
			std::map<std::array<uint8_t, 3>, uint8_t> IndexOf;
			Indices.resize(Image.Rgb.size() / 3);
			for (size_t Pixel = 0; Pixel < Indices.size(); ++Pixel)
			{
				const uint8_t* Rgb = &Image.Rgb[Pixel * 3];
				const std::array<uint8_t, 3> Colour{Rgb[0], Rgb[1], Rgb[2]};
				auto Found = IndexOf.find(Colour);
				if (Found == IndexOf.end())
				{
					// Checked before a new colour is added, so the indices end at 255 and fit a
					// byte. On failure both outputs are left part filled, and the caller must not
					// use them.
					if (Palette.size() == PNG_MAX_PALETTE_LENGTH)
					{
						return false;
					}
					Found = IndexOf.emplace(Colour, static_cast<uint8_t>(Palette.size())).first;
					Palette.push_back(png_color{Colour[0], Colour[1], Colour[2]});
				}
				Indices[Pixel] = Found->second;
			}
			return true;
		}
	} // namespace

	void GuidePixel(double X, double Y, int Size, int& Column, int& Row)
	{
		// Nothing is clamped: a point on the east edge gives Size, one past the last column.
		// Rounding down instead of toward zero puts a point just outside the west edge in column
		// -1, not in column 0.
		Column = static_cast<int>(std::floor((X - (GuideCentreX - GuideSpan * 0.5)) / GuideSpan * Size));
		Row = static_cast<int>(std::floor((Y - (GuideCentreY - GuideSpan * 0.5)) / GuideSpan * Size));
	}

	FGuideImage DrawGuideImage(const FCampusModel& Model, int Size)
	{
		FGuideImage Image;
		Image.Size = Size;
		Image.Rgb.assign(static_cast<size_t>(Size) * Size * 3, 0);
		const std::array<uint8_t, 3> Background = ToBytes(Model.Layout.Materials.at(Model.Layout.Ground.Material));
		for (size_t Pixel = 0; Pixel < Image.Rgb.size(); Pixel += 3)
		{
			std::copy(Background.begin(), Background.end(), &Image.Rgb[Pixel]);
		}

		// Seen from above: lower tops first, so whatever stands higher covers what lies beneath it.
		std::vector<const FBlock*> Order;
		for (const FBlock& Block : Model.Blocks)
		{
			if (Drawn(Block))
			{
				Order.push_back(&Block);
			}
		}
		std::vector<FBlock> Buildings;
		for (const FLayoutBuilding& Building : Model.Layout.Buildings)
		{
			Buildings.push_back(MakeBlock(Building.Name, EBlockKind::Building, Building.Material, Building.Rect,
										  Building.Bottom, Building.Height, true));
		}
		// Pointers are taken only once the vector is complete, since adding a building could move
		// the earlier ones. The vector must also outlive Order.
		for (const FBlock& Building : Buildings)
		{
			Order.push_back(&Building);
		}
		// A stable sort keeps equal tops in the order they were added, so the picture is the same
		// on every run, and a building covers a block of the same height.
		std::stable_sort(Order.begin(), Order.end(),
						 [](const FBlock* A, const FBlock* B) { return A->Top() < B->Top(); });
		const double Pixel = GuideSpan / Size;
		for (const FBlock* Block : Order)
		{
			const std::array<double, 3>& Colour = Model.Layout.Materials.at(Block->Material);
			if (Block->Kind == EBlockKind::Building)
			{
				// The whole footprint goes down dark, then the true colour inside it, which leaves
				// a dark rim 1.6 pixels wide at any picture size. A building under 3.2 pixels
				// across stays all dark.
				FillFootprint(Image, *Block, 0.0, ToBytes(Colour, 0.55));
				FillFootprint(Image, *Block, 1.6 * Pixel, ToBytes(Colour));
			}
			else
			{
				FillFootprint(Image, *Block, 0.0, ToBytes(Colour));
			}
		}
		return Image;
	}

	bool EncodePng(const FGuideImage& Image, const std::string& Source, std::string& Bytes, std::string& Error)
	{
		png_structp Png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
		png_infop Info = Png ? png_create_info_struct(Png) : nullptr;
		if (!Info)
		{
			png_destroy_write_struct(&Png, nullptr);
			Error = "libpng could not start";
			return false;
		}
		Bytes.clear();
		if (setjmp(png_jmpbuf(Png)))
		{
			png_destroy_write_struct(&Png, &Info);
			Error = "libpng failed to encode the guide image";
			return false;
		}
		// The encoder's output is appended to Bytes as it comes; with no file behind it, there is
		// nothing to flush.
		png_set_write_fn(
			Png, &Bytes,
			[](png_structp Writer, png_bytep Data, png_size_t Length)
			{ static_cast<std::string*>(png_get_io_ptr(Writer))->append(reinterpret_cast<const char*>(Data), Length); },
			nullptr);
		// The game reads the picture while it draws a frame. Flat colours as palette indices, rows unfiltered and
		// zlib's fastest level decode several times faster than filtered RGB, and the file stays small.
		std::vector<png_color> Palette;
		std::vector<uint8_t> Indices;
		// Runs before the header is written, because the header has to state whether pixels are
		// indices or RGB.
		const bool bPalette = MakePalette(Image, Palette, Indices);
		png_set_IHDR(Png, Info, Image.Size, Image.Size, 8, bPalette ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB,
					 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
		if (bPalette)
		{
			png_set_PLTE(Png, Info, Palette.data(), static_cast<int>(Palette.size()));
		}
		png_set_filter(Png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
		png_set_compression_level(Png, 1);
		// The text fields take pointers to mutable characters, hence the local copies.
		std::string Key = "Source";
		png_text Text{};
		Text.compression = PNG_TEXT_COMPRESSION_NONE;
		Text.key = Key.data();
		std::string Value = Source;
		Text.text = Value.data();
		// Set before png_write_info, which puts the credit ahead of the pixel data.
		png_set_text(Png, Info, &Text, 1);
		png_write_info(Png, Info);
		const uint8_t* Pixels = bPalette ? Indices.data() : Image.Rgb.data();
		// Rows are packed without padding: at 1536 pixels, 1536 bytes of indices or 4608 bytes of
		// RGB.
		const size_t RowBytes = static_cast<size_t>(Image.Size) * (bPalette ? 1 : 3);
		for (int Row = 0; Row < Image.Size; ++Row)
		{
			png_write_row(Png, const_cast<png_bytep>(Pixels + static_cast<size_t>(Row) * RowBytes));
		}
		png_write_end(Png, nullptr);
		png_destroy_write_struct(&Png, &Info);
		return true;
	}
} // namespace ContentGen
