/*
 * Turns the campus layout's JSON text into plain records and refuses input that breaks its rules.
 * LoadLayout reads the file's bytes and passes them to ParseLayout, which parses the JSON and runs
 * Parse over the root object. The small readers above Parse check one value or record at a time
 * and throw an FLayoutError carrying its JSON path; ParseLayout catches that, so callers see an
 * empty optional and a message in Error. Order matters inside Parse: materials come first because
 * later records are checked against them, and places come before the gates that index them.
 */
#include "Layout.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace ContentGen
{
	namespace
	{
		using FJson = nlohmann::json;

		// Raised with the JSON path of the offending value, so a typo in the layout is easy to find.
		struct FLayoutError : std::runtime_error
		{
			using std::runtime_error::runtime_error;
		};

		// Returns a reference into the parsed document, not a copy, so it holds only while the
		// root JSON value lives; ParseLayout keeps that value for the whole parse.
		const FJson& Field(const FJson& Object, const char* Key, const std::string& Where)
		{
			// A value that is no object at all, such as a number where a hall belongs, gets the
			// same message as an absent key.
			if (!Object.is_object() || !Object.contains(Key))
			{
				throw FLayoutError(Where + ": missing \"" + Key + "\"");
			}
			return Object.at(Key);
		}

		double Number(const FJson& Value, const std::string& Where)
		{
			if (!Value.is_number() || !std::isfinite(Value.get<double>()))
			{
				throw FLayoutError(Where + ": expected a finite number");
			}
			return Value.get<double>();
		}

		// Only an absent key gives Default. A key that is present with the wrong type, null
		// included, throws instead of falling back.
		double NumberOr(const FJson& Object, const char* Key, double Default, const std::string& Where)
		{
			return Object.contains(Key) ? Number(Object.at(Key), Where + "." + Key) : Default;
		}

		FVec2 Point(const FJson& Value, const std::string& Where)
		{
			if (!Value.is_array() || Value.size() != 2)
			{
				throw FLayoutError(Where + ": expected [x, y]");
			}
			return {Number(Value[0], Where + "[0]"), Number(Value[1], Where + "[1]")};
		}

		std::string Text(const FJson& Value, const std::string& Where)
		{
			if (!Value.is_string())
			{
				throw FLayoutError(Where + ": expected a string");
			}
			return Value.get<std::string>();
		}

		// An absent key reads as an empty string, which is how records without a name are
		// accepted.
		std::string TextOr(const FJson& Object, const char* Key, const std::string& Where)
		{
			return Object.contains(Key) ? Text(Object.at(Key), Where + "." + Key) : std::string();
		}

		// An absent list reads as an empty one, so the loops in Parse run zero times and need no
		// test of their own. A key that is present must hold an array; null throws.
		const FJson& ArrayOrEmpty(const FJson& Root, const char* Key)
		{
			// Static because the function returns a reference, which must outlive the call.
			static const FJson Empty = FJson::array();
			if (!Root.contains(Key))
			{
				return Empty;
			}
			if (!Root.at(Key).is_array())
			{
				throw FLayoutError(std::string(Key) + ": expected an array");
			}
			return Root.at(Key);
		}

		FFrameRect Rect(const FJson& Object, const std::string& Where)
		{
			FFrameRect Result;
			Result.Min = Point(Field(Object, "Min", Where), Where + ".Min");
			Result.Max = Point(Field(Object, "Max", Where), Where + ".Max");
			if (Object.contains("Origin"))
			{
				Result.Origin = Point(Object.at("Origin"), Where + ".Origin");
			}
			Result.Yaw = NumberOr(Object, "Yaw", 0.0, Where);
			// The comparison is strict, so a rectangle with Min.X equal to Max.X is refused too.
			// After this test SideLength and DepthBehind are positive for either pair of sides.
			if (!(Result.Min.X < Result.Max.X && Result.Min.Y < Result.Max.Y))
			{
				throw FLayoutError(Where + ": Min must lie below Max on both axes");
			}
			return Result;
		}

		// Checks the name against Layout.Materials, so that map must be filled before any record
		// with a material is read. The record keeps the name, not the colour.
		std::string Material(const FJson& Object, const FLayout& Layout, const std::string& Where)
		{
			std::string Name = Text(Field(Object, "Material", Where), Where + ".Material");
			if (Layout.Materials.find(Name) == Layout.Materials.end())
			{
				throw FLayoutError(Where + ": unknown material \"" + Name + "\"");
			}
			return Name;
		}

		FLayoutSurface Surface(const FJson& Object, const FLayout& Layout, const std::string& Where)
		{
			FLayoutSurface Result;
			Result.Name = TextOr(Object, "Name", Where);
			Result.Rect = Rect(Object, Where);
			Result.Top = Number(Field(Object, "Top", Where), Where + ".Top");
			Result.Material = Material(Object, Layout, Where);
			return Result;
		}

		// Reads roads and water alike; the caller's Where tells them apart in messages.
		FLayoutPath Path(const FJson& Object, const FLayout& Layout, const std::string& Where)
		{
			FLayoutPath Result;
			Result.Name = TextOr(Object, "Name", Where);
			const FJson& Points = Field(Object, "Points", Where);
			if (!Points.is_array() || Points.size() < 2)
			{
				throw FLayoutError(Where + ".Points: expected at least two points");
			}
			for (size_t Index = 0; Index < Points.size(); ++Index)
			{
				Result.Points.push_back(Point(Points[Index], Where + ".Points[" + std::to_string(Index) + "]"));
			}
			Result.Width = Number(Field(Object, "Width", Where), Where + ".Width");
			// Water needs its top too: level with the grass it would not show.
			Result.Top = Number(Field(Object, "Top", Where), Where + ".Top");
			Result.Material = Material(Object, Layout, Where);
			Result.TreeSpacing = NumberOr(Object, "TreeSpacing", 0.0, Where);
			Result.TreeOffset = NumberOr(Object, "TreeOffset", 0.0, Where);
			// A TreeSpacing of 0 passes because it stands for a path without trees, while a Width
			// of 0 is refused.
			if (Result.Width <= 0.0 || Result.TreeSpacing < 0.0)
			{
				throw FLayoutError(Where + ": Width must be positive and TreeSpacing not negative");
			}
			return Result;
		}

		FLayoutEntrance Entrance(const FJson& Object, const FLayout& Layout, const std::string& Where)
		{
			FLayoutEntrance Result;
			const std::string Side = Text(Field(Object, "Side", Where), Where + ".Side");
			// The match is exact: "n" or "North" is refused. The text is therefore one letter long
			// and its first character holds all of it.
			if (Side != "N" && Side != "S" && Side != "E" && Side != "W")
			{
				throw FLayoutError(Where + ".Side: expected N, S, E or W");
			}
			Result.Side = Side[0];
			Result.At = Number(Field(Object, "At", Where), Where + ".At");
			Result.Width = NumberOr(Object, "Width", 2.0, Where);
			// Without this key the optional stays empty, and Parse then skips the hall check for
			// this entrance.
			if (Object.contains("Hall"))
			{
				const FJson& Hall = Object.at("Hall");
				const std::string HallWhere = Where + ".Hall";
				// Material() demands its key, so it is called only when the hall has one;
				// otherwise the empty string is stored.
				Result.Hall =
					FLayoutHall{Number(Field(Hall, "Width", HallWhere), HallWhere + ".Width"),
								Number(Field(Hall, "Depth", HallWhere), HallWhere + ".Depth"),
								Number(Field(Hall, "Floor", HallWhere), HallWhere + ".Floor"),
								Hall.contains("Material") ? Material(Hall, Layout, HallWhere) : std::string()};
			}
			return Result;
		}

		// A hall must leave its building standing round it: walls beside the doorway, a back wall and a storey
		// above its ceiling; a building holds one hall at most.
		void CheckHall(const FLayoutBuilding& Building, const FLayoutEntrance& Entrance, const std::string& Where)
		{
			// Dereferenced without a test, so the caller must have seen that the entrance has a
			// hall.
			const FLayoutHall& Hall = *Entrance.Hall;
			const double Span = SideLength(Building.Rect, Entrance.Side);
			// Worked example for a building with Bottom 0, a side of 20 m and 10 m of depth behind
			// it: a 2 m entrance needs a hall at least 2.8 m wide; a 6 m wide hall needs At
			// between 3 and 17; its depth may reach 9.2 m. The floor must lie above 0 and below
			// 0.9, which leaves over 2 m of doorway, and with a floor at 0.3 the building's Height
			// must exceed 4.4.
			const bool bFits = Hall.Width >= Entrance.Width + 2.0 * HallWallThickness &&
							   Entrance.At - Hall.Width * 0.5 >= 0.0 && Entrance.At + Hall.Width * 0.5 <= Span &&
							   Hall.Depth > 0.0 &&
							   Hall.Depth + 2.0 * HallWallThickness <= DepthBehind(Building.Rect, Entrance.Side) &&
							   Hall.Floor > Building.Bottom && Building.Bottom + DoorwayTop > Hall.Floor + 2.0 &&
							   Hall.Floor + HallClearHeight < Building.Height;
			if (!bFits)
			{
				throw FLayoutError(Where + ".Hall: the hall must fit inside the building behind its entrance");
			}
		}

		// Fills one layout from top to bottom and throws at the first bad value, so one run
		// reports one problem.
		FLayout Parse(const FJson& Root)
		{
			FLayout Layout;
			for (const auto& [Name, Value] : Field(Root, "Materials", "layout").items())
			{
				const std::string Where = "Materials." + Name;
				if (!Value.is_array() || Value.size() != 3)
				{
					throw FLayoutError(Where + ": expected [r, g, b]");
				}
				Layout.Materials[Name] = {Number(Value[0], Where), Number(Value[1], Where), Number(Value[2], Where)};
			}

			// Checked whether or not the layout uses them: one without "Rail" is refused even if
			// it has no bridges.
			for (const char* Name : BuiltInMaterials)
			{
				if (Layout.Materials.find(Name) == Layout.Materials.end())
				{
					throw FLayoutError(std::string("Materials: missing \"") + Name + "\"");
				}
			}

			const FJson& Places = Field(Root, "Places", "layout");
			// The count is exact, so 30 or 32 places fail as well. The gate message below, with
			// its range 0 to 30, relies on it.
			if (!Places.is_array() || Places.size() != 31)
			{
				throw FLayoutError("Places: expected the 31 campus places");
			}
			for (size_t Index = 0; Index < Places.size(); ++Index)
			{
				const std::string Where = "Places[" + std::to_string(Index) + "]";
				const FJson& Object = Places[Index];
				FLayoutPlace Place;
				Place.Name = Text(Field(Object, "Name", Where), Where + ".Name");
				Place.X = Number(Field(Object, "X", Where), Where + ".X");
				Place.Y = Number(Field(Object, "Y", Where), Where + ".Y");
				Place.Z = Number(Field(Object, "Z", Where), Where + ".Z");
				Place.Yaw = Number(Field(Object, "Yaw", Where), Where + ".Yaw");
				const FJson& Cycle = Field(Object, "Cycle", Where);
				// Only true and false pass; 0 and 1 are refused.
				if (!Cycle.is_boolean())
				{
					throw FLayoutError(Where + ".Cycle: expected true or false");
				}
				Place.bCycle = Cycle.get<bool>();
				Place.RideYaw = NumberOr(Object, "RideYaw", 0.0, Where);
				// Without this key the record keeps its default offset. The pair is in
				// centimetres, unlike the metres of X and Y.
				if (Object.contains("Parking"))
				{
					Place.ParkingOffset = Point(Object.at("Parking"), Where + ".Parking");
				}
				Layout.Places.push_back(Place);
			}

			const FJson& Ground = Field(Root, "Ground", "layout");
			// The ground is read as an ordinary surface; its extra Depth comes from the same
			// object.
			Layout.Ground = Surface(Ground, Layout, "Ground");
			Layout.GroundDepth = NumberOr(Ground, "Depth", 0.5, "Ground");
			Layout.PlacePadSize = NumberOr(Root, "PlacePadSize", 12.0, "layout");
			Layout.MapCredit = TextOr(Root, "MapCredit", "layout");

			const FJson& Surfaces = ArrayOrEmpty(Root, "Surfaces");
			for (size_t Index = 0; Index < Surfaces.size(); ++Index)
			{
				Layout.Surfaces.push_back(Surface(Surfaces[Index], Layout, "Surfaces[" + std::to_string(Index) + "]"));
			}
			const FJson& Buildings = ArrayOrEmpty(Root, "Buildings");
			for (size_t Index = 0; Index < Buildings.size(); ++Index)
			{
				const std::string Where = "Buildings[" + std::to_string(Index) + "]";
				const FJson& Object = Buildings[Index];
				FLayoutBuilding Building;
				Building.Name = TextOr(Object, "Name", Where);
				Building.Rect = Rect(Object, Where);
				Building.Bottom = NumberOr(Object, "Bottom", 0.0, Where);
				Building.Height = Number(Field(Object, "Height", Where), Where + ".Height");
				Building.Material = Material(Object, Layout, Where);
				// Both are levels measured from the same zero, so Height is the top of the
				// building and not its extent: Bottom 4 and Height 10 make a block 6 m tall.
				if (Building.Height <= Building.Bottom)
				{
					throw FLayoutError(Where + ": Height must lie above Bottom");
				}
				// Read after Rect, Bottom and Height, because CheckHall measures the hall against
				// all three.
				const FJson& Entrances = ArrayOrEmpty(Object, "Entrances");
				int Halls = 0;
				for (size_t Door = 0; Door < Entrances.size(); ++Door)
				{
					const std::string DoorWhere = Where + ".Entrances[" + std::to_string(Door) + "]";
					Building.Entrances.push_back(Entrance(Entrances[Door], Layout, DoorWhere));
					if (Building.Entrances.back().Hall)
					{
						CheckHall(Building, Building.Entrances.back(), DoorWhere);
						++Halls;
					}
				}
				if (Halls > 1)
				{
					throw FLayoutError(Where + ": a building holds one hall at most");
				}
				Layout.Buildings.push_back(Building);
			}
			const FJson& Roads = ArrayOrEmpty(Root, "Roads");
			for (size_t Index = 0; Index < Roads.size(); ++Index)
			{
				Layout.Roads.push_back(Path(Roads[Index], Layout, "Roads[" + std::to_string(Index) + "]"));
			}
			const FJson& Water = ArrayOrEmpty(Root, "Water");
			for (size_t Index = 0; Index < Water.size(); ++Index)
			{
				Layout.Water.push_back(Path(Water[Index], Layout, "Water[" + std::to_string(Index) + "]"));
			}
			const FJson& Bridges = ArrayOrEmpty(Root, "Bridges");
			for (size_t Index = 0; Index < Bridges.size(); ++Index)
			{
				const std::string Where = "Bridges[" + std::to_string(Index) + "]";
				const FJson& Object = Bridges[Index];
				FLayoutBridge Bridge;
				Bridge.Name = TextOr(Object, "Name", Where);
				Bridge.From = Point(Field(Object, "From", Where), Where + ".From");
				Bridge.To = Point(Field(Object, "To", Where), Where + ".To");
				Bridge.Width = Number(Field(Object, "Width", Where), Where + ".Width");
				Bridge.Top = Number(Field(Object, "Top", Where), Where + ".Top");
				Layout.Bridges.push_back(Bridge);
			}
			const FJson& Gates = ArrayOrEmpty(Root, "Gates");
			for (size_t Index = 0; Index < Gates.size(); ++Index)
			{
				const std::string Where = "Gates[" + std::to_string(Index) + "]";
				const FJson& Object = Gates[Index];
				FLayoutGate Gate;
				const double Place = Number(Field(Object, "Place", Where), Where + ".Place");
				// Read as a double so that 2.5 is refused rather than cut to 2. The range is
				// tested before the cast because converting a double that does not fit an int is
				// undefined.
				if (Place < 0 || Place >= static_cast<double>(Layout.Places.size()) || Place != std::floor(Place))
				{
					throw FLayoutError(Where + ".Place: expected a place index 0 to 30");
				}
				Gate.Place = static_cast<int>(Place);
				// The fallbacks here are the new record's own values, so the gate defaults are
				// kept in one place, in FLayoutGate.
				Gate.Ahead = NumberOr(Object, "Ahead", Gate.Ahead, Where);
				const double Lanes = NumberOr(Object, "Lanes", Gate.Lanes, Where);
				if (Lanes < 1 || Lanes > 16 || Lanes != std::floor(Lanes))
				{
					throw FLayoutError(Where + ".Lanes: expected 1 to 16");
				}
				Gate.Lanes = static_cast<int>(Lanes);
				Gate.LaneWidth = NumberOr(Object, "LaneWidth", Gate.LaneWidth, Where);
				Gate.HousingWidth = NumberOr(Object, "HousingWidth", Gate.HousingWidth, Where);
				Gate.HousingDepth = NumberOr(Object, "HousingDepth", Gate.HousingDepth, Where);
				Gate.RidePassage = NumberOr(Object, "RidePassage", Gate.RidePassage, Where);
				Layout.Gates.push_back(Gate);
			}
			const FJson& Trees = ArrayOrEmpty(Root, "Trees");
			for (size_t Index = 0; Index < Trees.size(); ++Index)
			{
				// A tree is a bare [x, y] pair in the JSON, not an object with keys.
				Layout.Trees.push_back({Point(Trees[Index], "Trees[" + std::to_string(Index) + "]")});
			}
			return Layout;
		}
	} // namespace

	// Error is written only on failure; a successful parse leaves its old text in place.
	std::optional<FLayout> ParseLayout(const std::string& Text, std::string& Error)
	{
		// The last argument turns the parser's exceptions off, so a syntax error comes back as a
		// discarded value. Empty text ends the same way.
		const FJson Root = FJson::parse(Text, nullptr, false);
		if (Root.is_discarded() || !Root.is_object())
		{
			Error = "not a JSON object";
			return std::nullopt;
		}
		// Catches std::exception, which covers FLayoutError and the JSON library's own exceptions.
		// A throw drops the half-filled layout, so the caller gets a whole one or none.
		try
		{
			return Parse(Root);
		}
		catch (const std::exception& Failure)
		{
			Error = Failure.what();
			return std::nullopt;
		}
	}

	std::optional<FLayout> LoadLayout(const std::string& Path, std::string& Error)
	{
		// Binary mode hands the bytes to the parser without newline translation.
		std::ifstream File(Path, std::ios::binary);
		if (!File)
		{
			Error = "cannot open " + Path;
			return std::nullopt;
		}
		std::ostringstream Text;
		// An empty file leaves Text empty, and ParseLayout then reports that it is not a JSON
		// object.
		Text << File.rdbuf();
		std::optional<FLayout> Layout = ParseLayout(Text.str(), Error);
		if (!Layout)
		{
			// Puts the file in front of the JSON path, giving for instance the file path followed
			// by ": Roads[2].Width: expected a finite number".
			Error = Path + ": " + Error;
		}
		return Layout;
	}
} // namespace ContentGen
