// Pictures of the generated campus for the README and docs/. Runs beside the game's build (its Config/ and
// Content/) and needs a display; Xvfb will do.
//
//   TavrineCampusPicture <out.png> [size]               the campus from above, 1200 pixels square by default
//   TavrineCampusPicture <out.png> place N [build dir]  the arrival view at place N, as the game shows it; with a
//                                                       build dir, that build's Config/ and Content/ are played
//   TavrineCampusPicture <out.png> help                 the help panel open over place 0's arrival view
//   TavrineCampusPicture <out.png> student VIEW         the student at place 0, close up
//   TavrineCampusPicture <out.png> ride VIEW            place 0's e-scooter, the student close behind its tail
//
// VIEW is side, back, front or top.
#include "CampusPicture.h"

#include <cstdlib>
#include <cstring>

namespace
{
	constexpr const TCHAR* Usage = TEXT("usage: TavrineCampusPicture <out.png> [size] | place N [build dir] | help | "
										"student VIEW | ride VIEW, with VIEW side, back, front or top");

	bool ParseView(const char* Text, CampusPicture::EView& OutView)
	{
		using CampusPicture::EView;
		const std::pair<const char*, EView> Views[] = {
			{"side", EView::Side}, {"back", EView::Back}, {"front", EView::Front}, {"top", EView::Top}};
		for (const auto& [Name, View] : Views)
		{
			if (std::strcmp(Text, Name) == 0)
			{
				OutView = View;
				return true;
			}
		}
		return false;
	}
} // namespace

int main(int ArgC, char** ArgV)
{
	using namespace CampusPicture;
	if (ArgC < 2 || ArgC > 5)
	{
		return Fail(Usage);
	}
	const FString OutPath(ArgV[1]);
	const char* Mode = ArgC >= 3 ? ArgV[2] : "";
	if (std::strcmp(Mode, "place") == 0 && ArgC >= 4)
	{
		return RenderArrivalView(OutPath, std::atoi(ArgV[3]), ArgC == 5 ? FString(ArgV[4]) : FString(), false);
	}
	if (std::strcmp(Mode, "help") == 0 && ArgC == 3)
	{
		return RenderArrivalView(OutPath, 0, FString(), true);
	}
	const bool bStudent = std::strcmp(Mode, "student") == 0;
	if ((bStudent || std::strcmp(Mode, "ride") == 0) && ArgC == 4)
	{
		EView View = EView::Side;
		if (!ParseView(ArgV[3], View))
		{
			return Fail(Usage);
		}
		return RenderModelView(OutPath, bStudent ? ESubject::Student : ESubject::Ride, View);
	}
	const int32 Size = ArgC == 3 ? std::atoi(Mode) : 1200;
	if (ArgC > 3 || Size < 64 || Size > 4096)
	{
		return Fail(Usage);
	}
	return RenderTopView(OutPath, Size);
}
