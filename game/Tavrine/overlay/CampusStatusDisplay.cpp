/*
 * Draws the interface of normal play from the values gathered in the frame plus a few flags and
 * timers of the student. The location box, compass and key box appear in each call; the lower left
 * corner holds the riding panel or, on foot while PlayTime is below 11, the key tip. The hint and
 * the prompt come last and return early when they have nothing to show. Right and bottom positions
 * are measured from DesignWidth and DesignHeight, so they follow the canvas shape.
 */
#include "campus/CampusLocationLabels.h"
#include "campus/CampusPlaces.h"
#include "overlay/CampusOverlay.h"
#include "overlay/CampusOverlayFrame.h"
#include "overlay/CampusOverlayPalette.h"
#include "ride/CampusRide.h"
#include "student/CampusStudent.h"

namespace
{
	void DrawLocationBox(const FCampusOverlayFrame& Frame)
	{
		Frame.DrawRect(BoxColor, 35.0f, 32.0f, 271.0f, 66.0f);
		Frame.DrawRect(MintColor, 35.0f, 32.0f, 4.0f, 66.0f);
		Frame.DrawCanvasText(TEXT("澄湾大学   /   青岚路"), 55.0f, 51.0f, 14, PaleTealColor, false, false);
		const FString Label =
			GetLocationLabel(Frame.StudentX, Frame.StudentY, Frame.StudentZ, Frame.NearestPlace, Frame.NearestDistance);
		Frame.DrawCanvasText(Label, 55.0f, 79.0f, 22, LightColor, true, false);
	}

	// Campus north (world -Y) relative to the view: turning the view right turns the letter left.
	void DrawCompass(const FCampusOverlayFrame& Frame, float ViewYaw)
	{
		// Theta is a screen angle with y pointing down. At yaw 0 it is -180 degrees, so (DX, DY)
		// is (-1, 0) and the letter sits left; at yaw -90 it points straight up at (0, -1).
		const float Theta = FMath::DegreesToRadians(-180.0f - ViewYaw);
		const float DX = FMath::Cos(Theta);
		const float DY = FMath::Sin(Theta);
		// (PX, PY) is the same direction turned a quarter, used to spread the two barbs of the
		// arrowhead 3 units to either side.
		const float PX = DY;
		const float PY = -DX;
		const float CX = 273.0f;
		const float CY = 65.0f;

		Frame.FillCircle(CX, CY, 23.0f, CompassColor);
		Frame.DrawCanvasText(TEXT("N"), CX + 12.0f * DX, CY + 12.0f * DY, 11, LightColor, true, true);
		Frame.DrawLine(CX - 8.0f * DX, CY - 8.0f * DY, CX + 4.0f * DX, CY + 4.0f * DY, AmberColor, 2.5f);
		const float TipX = CX + 4.0f * DX;
		const float TipY = CY + 4.0f * DY;
		Frame.DrawLine(TipX, TipY, CX - DX + 3.0f * PX, CY - DY + 3.0f * PY, AmberColor, 2.0f);
		Frame.DrawLine(TipX, TipY, CX - DX - 3.0f * PX, CY - DY - 3.0f * PY, AmberColor, 2.0f);
	}

	void DrawKeyBox(const FCampusOverlayFrame& Frame)
	{
		const float W = Frame.DesignWidth;
		const float H = Frame.DesignHeight;
		Frame.DrawRect(BoxColor, W - 262.0f, H - 79.0f, 229.0f, 46.0f);
		Frame.DrawKeyBadge(TEXT("M"), W - 249.0f, H - 56.0f, 27.0f, PaleTealColor, InkColor);
		Frame.DrawCanvasText(TEXT("地图"), W - 211.0f, H - 56.0f, 17, LightColor, false, false);
		Frame.DrawKeyBadge(TEXT("TAB"), W - 154.0f, H - 56.0f, 44.0f, PaleTealColor, InkColor);
		Frame.DrawCanvasText(TEXT("操作"), W - 97.0f, H - 56.0f, 17, LightColor, false, false);
	}

	const TCHAR* RideStateText(const ACampusStudent& Student)
	{
		// The order ranks the states: reversing hides a boost, and a boost hides slow riding. The
		// small margin keeps a speed hovering around zero from reading as reverse.
		if (Student.RideSpeed < -0.1f)
		{
			return TEXT("倒车");
		}
		if (Student.bBoosting)
		{
			return TEXT("加速");
		}
		return Student.bSlow ? TEXT("低速") : TEXT("骑行");
	}

	void DrawRidingPanel(const FCampusOverlayFrame& Frame, const ACampusStudent& Student, bool bCycle)
	{
		const float H = Frame.DesignHeight;
		const FLinearColor& BoostColor = Student.bBoosting ? AmberColor : PaleTealColor;
		// The bar is full at the boosted top speed; the tick marks the normal one on the same scale.
		const float Fill = FMath::Clamp(Frame.SpeedKmh * (bCycle ? 1.0f / 58.0f : 1.0f / 70.0f), 0.0f, 1.0f);
		// A cycle at 29 km/h fills half the bar, 88 of 176 units; its tick lies at 0.72, about 127
		// units in. Beyond the top speed the bar stays full while the number keeps rising.
		const float Tick = bCycle ? 42.0f / 58.0f : 52.0f / 70.0f;

		Frame.DrawRect(BoxColor, 35.0f, H - 132.0f, 212.0f, 99.0f);
		Frame.DrawCanvasText(bCycle ? TEXT("轻便电自") : TEXT("电动踏板"), 52.0f, H - 111.0f, 16, MintColor, false,
							 false);
		Frame.DrawCanvasText(FString::Printf(TEXT("%02d"), FMath::RoundToInt(Frame.SpeedKmh)), 51.0f, H - 75.0f, 41,
							 LightColor, true, false);
		Frame.DrawCanvasText(TEXT("km/h"), 110.0f, H - 68.0f, 17, LightColor, false, false);
		Frame.DrawCanvasText(RideStateText(Student), 188.0f, H - 70.0f, 16, BoostColor, false, false);
		Frame.DrawCanvasText(TEXT("SHIFT  加速"), 151.0f, H - 111.0f, 14, PaleTealColor, false, false);
		Frame.DrawRect(BarTrackColor, 52.0f, H - 49.0f, 176.0f, 4.0f);
		Frame.DrawRect(Student.bBoosting ? AmberColor : MintColor, 52.0f, H - 49.0f, 176.0f * Fill, 4.0f);
		// Drawn last so that the tick stays visible over the filled part.
		Frame.DrawRect(LightColor, 52.0f + 176.0f * Tick, H - 52.0f, 2.0f, 10.0f);
	}

	void DrawWalkingTip(const FCampusOverlayFrame& Frame)
	{
		const float H = Frame.DesignHeight;
		Frame.DrawRect(BoxColor, 35.0f, H - 79.0f, 332.0f, 46.0f);
		Frame.DrawCanvasText(TEXT("WASD   移动      SHIFT   冲刺      F   视角"), 51.0f, H - 56.0f, 16, LightColor,
							 false, false);
	}

	// The arrival hint of a place repeats what the location box already says, so it gets no banner.
	void DrawHintBanner(const FCampusOverlayFrame& Frame, const ACampusStudent& Student)
	{
		if (Student.HintTime <= 0.0f || Student.HintText.IsEmpty())
		{
			return;
		}
		// CurrentPlace may be no valid index, so it is checked before the name is read.
		if (Frame.Places->IsValidIndex(Student.CurrentPlace) &&
			Student.HintText.Equals((*Frame.Places)[Student.CurrentPlace].Name, ESearchCase::IgnoreCase))
		{
			return;
		}
		const float W = Frame.DesignWidth;
		// Allows 18 units a character, the text size, plus 43 for margins. Eight characters need
		// 187 and get the minimum of 192; nine get 205.
		const float Width = FMath::Max(192.0f, 18.0f * static_cast<float>(Student.HintText.Len()) + 43.0f);
		Frame.DrawRect(BoxColor, (W - Width) / 2.0f, 43.0f, Width, 44.0f);
		Frame.DrawCanvasText(Student.HintText, W / 2.0f, 65.0f, 18, LightColor, false, true);
	}

	// Hand-set layout of one prompt in design units. TextOffset counts from the box's left edge
	// and must clear the badge, which starts 12 in: 12 + 72 leaves a gap of 15 before 99.
	struct FPrompt
	{
		const TCHAR* Text;
		const TCHAR* Key;
		float Width;
		float KeyWidth;
		float TextOffset;
	};

	// What E or Space does next. Above 25 cm/s E does not get off, so the prompt offers braking instead.
	void DrawPrompt(const FCampusOverlayFrame& Frame, const ACampusStudent& Student)
	{
		const ACampusRide* Near = Student.GetNear();
		FPrompt Prompt;
		if (Frame.Riding != nullptr)
		{
			// The absolute value makes rolling backwards count too; at exactly 25 getting off is
			// offered.
			Prompt = FMath::Abs(Student.RideSpeed) > 25.0f ? FPrompt{TEXT("刹车"), TEXT("SPACE"), 162.0f, 72.0f, 99.0f}
														   : FPrompt{TEXT("下车"), TEXT("E"), 126.0f, 32.0f, 59.0f};
		}
		else if (Near != nullptr)
		{
			Prompt = {Near->bCycle ? TEXT("骑上轻便电自") : TEXT("骑上电动踏板"), TEXT("E"), 202.0f, 32.0f, 59.0f};
		}
		else
		{
			return;
		}
		const float Left = (Frame.DesignWidth - Prompt.Width) / 2.0f;
		const float H = Frame.DesignHeight;
		Frame.DrawRect(BoxColor, Left, H - 86.0f, Prompt.Width, 50.0f);
		Frame.DrawKeyBadge(Prompt.Key, Left + 12.0f, H - 61.0f, Prompt.KeyWidth, AmberColor, InkColor);
		Frame.DrawCanvasText(Prompt.Text, Left + Prompt.TextOffset, H - 61.0f, 19, LightColor, true, false);
	}
} // namespace

// Normal play: where the student is, which keys open the panels, the ride's speed, the hint and the prompt.
void ACampusOverlay::DrawStatusDisplay(const FCampusOverlayFrame& Frame, const ACampusStudent& Student) const
{
	DrawLocationBox(Frame);
	// The compass lies on the right end of the location box, so it has to be drawn after it.
	DrawCompass(Frame, Student.ViewYaw);
	DrawKeyBox(Frame);
	if (Frame.Riding != nullptr)
	{
		DrawRidingPanel(Frame, Student, Frame.Riding->bCycle);
	}
	else if (Student.PlayTime < 11.0f)
	{
		DrawWalkingTip(Frame);
	}
	DrawHintBanner(Frame, Student);
	DrawPrompt(Frame, Student);
}
