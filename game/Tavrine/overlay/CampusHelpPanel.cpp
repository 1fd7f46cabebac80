/*
 * Draws the key help as one panel of fixed size around the canvas centre, so it needs only the
 * design width and height of the frame and nothing of the student. The translucent shade goes down
 * first, then the paper, the accent strip and the text, because later draws cover earlier ones.
 */
#include "overlay/CampusOverlay.h"
#include "overlay/CampusOverlayFrame.h"
#include "overlay/CampusOverlayPalette.h"

namespace
{
	struct FHelpRow
	{
		const TCHAR* Key;
		const TCHAR* Description;
	};

	constexpr FHelpRow HelpRows[] = {
		{TEXT("W A S D"), TEXT("移动  /  骑行时前进、倒车、左右转弯")},
		{TEXT("SHIFT"), TEXT("按住冲刺  /  骑行时加速")},
		{TEXT("CTRL"), TEXT("按住慢走  /  骑行时低速转弯")},
		{TEXT("SPACE"), TEXT("步行时跳跃  /  骑行时刹车")},
		{TEXT("E"), TEXT("靠近车辆上车  /  刹停后下车")},
		{TEXT("F"), TEXT("切换第一、第三人称")},
		{TEXT("M"), TEXT("打开地图，按 TAB 切换到餐厅与校门")},
		{TEXT("R"), TEXT("回到出发点并找回电动车")},
		{TEXT("H"), TEXT("隐藏或显示界面")},
		{TEXT("F1/F2/F3"), TEXT("画质   超清  /  原生  /  流畅")},
		{TEXT("ESC"), TEXT("关闭面板  /  退出漫游")},
	};
} // namespace

// A fixed page of the keys, centred on the canvas.
void ACampusOverlay::DrawHelpPanel(const FCampusOverlayFrame& Frame) const
{
	const float CentreX = Frame.DesignWidth / 2.0f;
	const float CentreY = Frame.DesignHeight / 2.0f;

	Frame.DrawRect(HelpShadeColor, 0.0f, 0.0f, Frame.DesignWidth, Frame.DesignHeight);
	Frame.DrawRect(PaperColor, CentreX - 331.0f, CentreY - 281.0f, 662.0f, 562.0f);
	Frame.DrawRect(TealColor, CentreX - 331.0f, CentreY - 281.0f, 8.0f, 562.0f);
	Frame.DrawCanvasText(TEXT("怎样逛校园"), CentreX - 288.0f, CentreY - 234.0f, 28, InkColor, true, false);
	Frame.DrawCanvasText(TEXT("TAB    收起"), CentreX + 185.0f, CentreY - 233.0f, 17, TealColor, true, false);

	for (int32 Index = 0; Index < static_cast<int32>(std::size(HelpRows)); ++Index)
	{
		// RowY is the middle line that badge and description share. The eleven rows run from
		// CentreY - 181 to CentreY + 179; a twelfth would land at CentreY + 215, right on the rule
		// below, so adding one means moving the layout.
		const float RowY = CentreY - 181.0f + 36.0f * static_cast<float>(Index);
		Frame.DrawKeyBadge(HelpRows[Index].Key, CentreX - 288.0f, RowY, 91.0f, InkColor, LightColor);
		Frame.DrawCanvasText(HelpRows[Index].Description, CentreX - 171.0f, RowY, 19, InkColor, false, false);
	}

	Frame.DrawLine(CentreX - 288.0f, CentreY + 215.0f, CentreX + 284.0f, CentreY + 215.0f, HelpRuleColor, 1.0f);
	Frame.DrawCanvasText(TEXT("移动鼠标环顾四周，滚轮调节第三人称镜头距离。"), CentreX - 288.0f, CentreY + 246.0f, 17,
						 MutedColor, false, false);
}
