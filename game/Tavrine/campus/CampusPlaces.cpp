/*
 * Holds the table of campus places and works out where a place's ride is parked. A place is known
 * by its row number, so the row order is a contract: the parking switch below and the map's key
 * and badge tables use the same numbers. A parking spot is made in two steps, first the
 * place-local offset for an index, then its turn and shift into world centimetres. The table is
 * the one piece of state, and the two parking functions only compute from their arguments.
 */
#include "campus/CampusPlaces.h"

const TArray<FCampusPlace>& GetCampusPlaces()
{
	// Values follow the field order of FCampusPlace, with yaw in degrees. Inserting or moving a
	// row renumbers the places after it, which would give them the wrong parking offsets, badges
	// and keys. A row added at the end keeps the old numbers, but needs a badge offset before the
	// map can show it.
	static const TArray<FCampusPlace> Places = {
		{TEXT("东区大草坪"), -90.21, 107.68, 0.13, -79.0f, false, 828.0f, -3.8f, 143.0f, 0.0f},
		{TEXT("北辰教学楼"), -188.1, -224.6, 0.11, 90.0f, true, 828.0f, -3.8f, 143.0f, 0.0f},
		{TEXT("听松楼群"), -626.5, 38.8, 0.15, -103.0f, false, 828.0f, -3.8f, 143.0f, 0.0f},
		{TEXT("素心图书馆"), 51.44, 381.03, 0.11, -44.0f, true, 828.0f, -3.8f, 143.0f, 0.0f},
		{TEXT("启明大楼"), 121.4, -84.25, 0.11, 0.0f, false, 828.0f, -3.8f, 143.0f, 0.0f},
		{TEXT("东区田径场"), 33.13, -313.62, 0.16, 0.0f, true, 828.0f, -3.8f, 143.0f, 0.0f},
		{TEXT("西区餐厅"), -877.18324, -348.17819, 0.111, 174.4307f, false, 802.0f, -2.9f, 155.0f, 0.0f},
		{TEXT("西区公寓"), -817.11, -250.08, 0.111, 180.0f, true, 828.0f, -3.8f, 143.0f, 0.0f},
		{TEXT("西区田径场"), -981.55, -323.76, 0.111, 180.0f, false, 828.0f, -3.8f, 143.0f, 0.0f},
		{TEXT("沿江南大门"), 105.941, 600.813, 0.079, -129.0f, true, 735.0f, -3.9f, 136.0f, 33.32f},
		{TEXT("东场林荫路"), 33.4, -202.73, 0.079, -0.738f, false, 828.0f, -3.8f, 143.0f, 0.0f},
		{TEXT("霁月活动中心"), -29.9722, 105.6707, 0.079, 0.66f, true, 828.0f, -3.8f, 143.0f, 0.0f},
		{TEXT("杏坛会堂"), -266.585, -232.98, 0.079, -144.2f, false, 828.0f, -3.8f, 143.0f, 0.0f},
		{TEXT("北辰南面"), -184.85, -52.15, 0.111, -90.0f, true, 828.0f, -3.8f, 143.0f, 0.0f},
		{TEXT("远帆图书馆楼"), -986.07, -100.58, 0.079, 174.37f, true, 828.0f, -3.8f, 143.0f, 0.0f},
		{TEXT("西区北门"), -982.71, -428.68, 0.103, 102.486f, false, 1060.0f, -4.1f, 140.0f, -18.2f},
		{TEXT("西区驿站"), -878.29, -431.904, 0.111, 1.584f, true, 828.0f, -3.8f, 143.0f, 0.0f},
		{TEXT("第一餐厅"), 202.97, 21.97, 0.111, -42.13f, true, 828.0f, 1.4f, 143.0f, 102.15f},
		{TEXT("第二餐厅"), 260.97, 176.97, 0.111, 9.19f, false, 729.0f, -3.8f, 143.0f, -89.82f},
		{TEXT("岚溪餐厅"), 642.676, 170.59, 0.111, -167.2f, false, 828.0f, 1.4f, 143.0f, 69.7f},
		{TEXT("第五餐厅"), -676.887, -1218.76, 0.111, -121.45f, true, 828.0f, -3.8f, 143.0f, -156.55f},
		{TEXT("一餐外 · 老南门"), 259.324, 90.6555, 0.111, 180.0f, true, 532.0f, -7.35f, 138.0f, -15.3f},
		{TEXT("岚溪桥头"), 422.764, 252.492, 0.111, 45.0f, false, 435.0f, -6.2f, 132.0f, 12.15f},
		{TEXT("东门"), 235.64, -230.14, 0.111, -45.605f, true, 582.0f, -1.3f, 128.0f, -15.1f},
		{TEXT("西区南门"), -648.566, 49.9, 0.111, -90.0f, false, 558.0f, -5.1f, 135.0f, 12.0f},
		{TEXT("本部北门"), -203.739, -367.819, 0.094, -90.0f, false, 635.0f, -1.31f, 129.0f, 2.6f},
		{TEXT("北区南门"), -886.538, -513.0, 0.111, -90.0f, true, 570.0f, -3.03f, 128.0f, 11.5f},
		{TEXT("北区北门"), -839.735, -956.76, 0.111, -90.0f, false, 623.0f, -4.0f, 142.0f, -10.7f},
		{TEXT("北区学生公寓"), -774.005, -1032.1, 0.111, -90.0f, true, 582.0f, -3.8f, 142.0f, 15.5f},
		{TEXT("岚溪东南过道"), 641.17, 462.55, 0.111, 64.6f, false, 450.0f, -2.54f, 102.0f, 0.0f},
		{TEXT("云汀路侧门"), -928.27, -11.44, 0.079, -85.0f, true, 518.0f, -5.0f, 131.0f, -6.8f},
	};
	return Places;
}

FVector GetRideParkingOffset(int32 PlaceIndex)
{
	// Places 0 to 7, 10 to 14 and 29 have no case and take the common spot.
	switch (PlaceIndex)
	{
		case 8:
			return FVector(49.0, 183.0, 0.0);
		case 9:
			// A negative y is to the left: 18 cm ahead and 168 cm left of the arrival point.
			return FVector(18.0, -168.0, 0.0);
		case 15:
			return FVector(48.0, -172.0, 0.0);
		case 16:
			return FVector(42.0, 191.0, 0.0);
		case 17:
			// A negative x is behind the arrival point: 58 cm back and 156 cm to the right.
			return FVector(-58.0, 156.0, 0.0);
		case 18:
			return FVector(116.0, -132.0, 0.0);
		case 19:
			return FVector(137.0, 102.0, 0.0);
		case 20:
			return FVector(-12.0, -164.0, 0.0);
		case 21:
			return FVector(54.4, -158.0, 0.0);
		case 22:
			return FVector(48.0, 154.6, 0.0);
		case 23:
			return FVector(50.0, -168.0, 0.0);
		case 24:
			return FVector(45.0, 165.7, 0.0);
		case 25:
			return FVector(52.0, 165.0, 0.0);
		case 26:
			return FVector(54.0, 161.0, 0.0);
		case 27:
			return FVector(49.0, -164.0, 0.0);
		case 28:
			return FVector(52.0, 166.0, 0.0);
		case 30:
			return FVector(36.0, 176.0, 0.0);
		default:
			// The common spot: ahead of the arrival point and to its right.
			return FVector(74.0, 115.0, 0.0);
	}
}

FVector GetRideParkingSpot(const FCampusPlace& Place, const FVector& LocalOffset)
{
	// The place is scaled from metres first, because the offset is already in centimetres. Place 8
	// at (-981.55, -323.76) becomes (-98155, -32376); its yaw of 180 turns (49, 183) into (-49,
	// -183), so the ride stands at (-98204, -32559). Only yaw turns the offset, so its z is
	// unchanged.
	const FVector Point(Place.X * 100.0, Place.Y * 100.0, Place.Z * 100.0);
	return Point + FRotator(0.0, Place.Yaw, 0.0).RotateVector(LocalOffset);
}
