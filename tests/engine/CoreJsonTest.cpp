/*
 * Builds JSON trees with setters and reads them back through the typed getters, then parses text,
 * writes it and parses it again, and last hands both directions input that they must refuse. Each
 * test makes its own objects, so the tests depend on no order. The text round trip runs the same
 * checks a second time under a decimal-comma locale, held by FScopedCommaLocale, because numbers
 * must be read and written alike in both.
 */
#include "CoreMinimal.h"
#include "CoreTestLocale.h"
#include "Dom/JsonObject.h"
#include "Serialization/JsonSerializer.h"

#include <gtest/gtest.h>
#include <limits>

namespace
{
	// Returns a reference, which cannot be null, so a caller may use the value at once; the object
	// inside is reached again through AsObject().
	TSharedRef<FJsonValue> MakeStep(const TCHAR* Keys, int32 Frames)
	{
		TSharedRef<FJsonObject> Step = MakeShared<FJsonObject>();
		Step->SetStringField(TEXT("keys"), Keys);
		Step->SetNumberField(TEXT("frames"), Frames);
		return MakeShared<FJsonValueObject>(Step);
	}
} // namespace

TEST(CoreJson, StepRecordsReadBack)
{
	TArray<TSharedRef<FJsonValue>> Steps;
	Steps.Add(MakeStep(TEXT("W+"), 213));
	Steps.Add(MakeStep(TEXT(""), 24));
	// An object without fields, not a null value: AsObject() still returns something whose getters
	// can be called further down.
	Steps.Add(MakeShared<FJsonValueObject>(TSharedPtr<FJsonObject>(MakeShared<FJsonObject>())));

	const TSharedPtr<FJsonObject> Ride = Steps[0]->AsObject();
	ASSERT_TRUE(Ride);
	FString Keys;
	EXPECT_TRUE(Ride->TryGetStringField(TEXT("keys"), Keys));
	EXPECT_EQ(Keys, TEXT("W+"));
	EXPECT_EQ(Ride->GetIntegerField(TEXT("frames")), 213);
	EXPECT_EQ(Ride->GetNumberField(TEXT("frames")), 213.0);
	EXPECT_TRUE(Ride->HasTypedField<EJson::Number>(TEXT("frames")));
	EXPECT_FALSE(Ride->HasTypedField<EJson::String>(TEXT("frames")));

	// A step without fields holds no keys and lasts 0 frames.
	const TSharedPtr<FJsonObject> Bare = Steps[2]->AsObject();
	// The seed differs from the "" that GetStringField gives for a missing field, so a failed read
	// that cleared its output would show up here.
	FString Missing(TEXT("unchanged"));
	EXPECT_FALSE(Bare->TryGetStringField(TEXT("keys"), Missing));
	EXPECT_EQ(Missing, TEXT("unchanged"));
	EXPECT_EQ(Bare->GetStringField(TEXT("keys")), TEXT(""));
	EXPECT_EQ(Bare->GetIntegerField(TEXT("frames")), 0);
	// Seeded with -1 for the same reason: 0 is also what GetIntegerField returns for a missing
	// field.
	int32 Frames = -1;
	EXPECT_FALSE(Bare->TryGetNumberField(TEXT("frames"), Frames));
	EXPECT_EQ(Frames, -1);
}

TEST(CoreJson, WholeNumbersAreCutTowardZero)
{
	// The plain getter has no way to report failure, so it saturates: 1e20 becomes the largest
	// int32 and -1e20 the smallest. A fraction is cut, not rounded: -2.9 gives -2, where rounding
	// down would give -3.
	const std::pair<double, int32> Cases[] = {
		{2.9, 2},
		{-2.9, -2},
		{0.999, 0},
		{1e20, std::numeric_limits<int32>::max()},
		{-1e20, std::numeric_limits<int32>::min()},
		{2147483647.0, 2147483647},
	};
	for (const auto& [Number, Whole] : Cases)
	{
		FJsonObject Object;
		Object.SetNumberField(TEXT("frames"), Number);
		EXPECT_EQ(Object.GetIntegerField(TEXT("frames")), Whole) << Number;
		int32 Out = 0;
		// The bounds lie one beyond int32 on each side and are themselves excluded, since the cut
		// toward zero comes before the range test: -2147483648.5 would be cut to -2147483648,
		// which still fits.
		const bool bInRange = Number > -2147483649.0 && Number < 2147483648.0;
		EXPECT_EQ(Object.TryGetNumberField(TEXT("frames"), Out), bInRange) << Number;
		if (bInRange)
		{
			EXPECT_EQ(Out, Whole);
		}
	}
}

TEST(CoreJson, ValueConversions)
{
	FString Text;
	double Number = 0.0;
	bool bFlag = false;
	// A whole number is written without a decimal part, and 0.95 comes out as typed, not as the
	// long expansion of its nearest double.
	EXPECT_TRUE(FJsonValueNumber(24.0).TryGetString(Text));
	EXPECT_EQ(Text, TEXT("24"));
	EXPECT_EQ(FJsonValueNumber(0.95).AsString(), TEXT("0.95"));
	EXPECT_TRUE(FJsonValueString(TEXT(" 12.5 ")).TryGetNumber(Number));
	EXPECT_EQ(Number, 12.5);
	EXPECT_FALSE(FJsonValueString(TEXT("twelve")).TryGetNumber(Number));
	EXPECT_TRUE(FJsonValueString(TEXT("TRUE")).TryGetBool(bFlag));
	EXPECT_TRUE(bFlag);
	// bFlag is still true from the read above, so the return value alone tells that "1" was
	// refused.
	EXPECT_FALSE(FJsonValueString(TEXT("1")).TryGetBool(bFlag));
	EXPECT_EQ(FJsonValueBoolean(true).AsNumber(), 1.0);

	// The wrong kind reads as an empty value, with a warning, never as a crash.
	EXPECT_FALSE(FJsonValueNumber(3).AsObject());
	EXPECT_TRUE(FJsonValueNull().AsArray().IsEmpty());
	EXPECT_EQ(FJsonValueNull().AsString(), TEXT(""));
	EXPECT_TRUE(FJsonValueNull().IsNull());
}

TEST(CoreJson, FieldsKeepTheirPlaceWhenSetAgain)
{
	FJsonObject Object;
	Object.SetStringField(TEXT("Name"), TEXT("Campus"));
	Object.SetBoolField(TEXT("CastShadow"), true);
	// The second value is of another kind, a number over a string, and must still take the first
	// one's slot. Removing and adding the key again would list CastShadow before Name.
	Object.SetNumberField(TEXT("Name"), 7);
	TArray<FString> Names;
	for (const auto& Pair : Object.Values)
	{
		Names.Add(Pair.Key);
	}
	// The extra parentheses keep the preprocessor from splitting the braced list at its comma.
	EXPECT_EQ(Names, (TArray<FString>{TEXT("Name"), TEXT("CastShadow")}));
	EXPECT_EQ(Object.GetStringField(TEXT("Name")), TEXT("7"));
	EXPECT_FALSE(Object.HasField(TEXT("name"))) << "field names match exactly";
	Object.RemoveField(TEXT("Name"));
	EXPECT_FALSE(Object.HasField(TEXT("Name")));
	EXPECT_TRUE(Object.GetBoolField(TEXT("CastShadow")));
}

TEST(CoreJson, TextRoundTrip)
{
	// Written just as the condensed writer prints it, with no spaces and the fields in order, so
	// that the output can be compared character for character.
	const FString Source(TEXT(R"({"Name":"西区餐厅 \"passage\"\n","PlayerStart":{"Location":[-87718.3,-34817.8,11.1],)"
							  R"("Rotation":[0,174.4307,0]},"CastShadow":false,"Mesh":null,"Actors":[]})"));
	// A failed ASSERT inside the lambda leaves the lambda, not the test, so the pass under the
	// other locale still runs.
	auto Check = [&]()
	{
		TSharedPtr<FJsonObject> Level;
		ASSERT_TRUE(FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(Source), Level));
		EXPECT_EQ(Level->GetStringField(TEXT("Name")), TEXT("西区餐厅 \"passage\"\n"));
		const TSharedPtr<FJsonObject> Start = Level->GetObjectField(TEXT("PlayerStart"));
		ASSERT_TRUE(Start);
		const TArray<TSharedPtr<FJsonValue>>& Location = Start->GetArrayField(TEXT("Location"));
		ASSERT_EQ(Location.Num(), 3);
		EXPECT_EQ(Location[0]->AsNumber(), -87718.3);
		EXPECT_TRUE(Level->HasTypedField<EJson::Null>(TEXT("Mesh")));

		FString Condensed;
		ASSERT_TRUE(FJsonSerializer::Serialize(
			Level.ToSharedRef(), TJsonWriterFactory<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>::Create(&Condensed)));
		EXPECT_EQ(Condensed, Source);

		FString Pretty;
		ASSERT_TRUE(FJsonSerializer::Serialize(Level.ToSharedRef(), TJsonWriterFactory<>::Create(&Pretty)));
		EXPECT_TRUE(Pretty.StartsWith(TEXT("{\n\t\"Name\": ")));
		TSharedPtr<FJsonObject> Again;
		ASSERT_TRUE(FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(Pretty), Again));
		// The indented text cannot be compared with Source directly, so the tree read from it is
		// written in condensed form first.
		FString Recondensed;
		FJsonSerializer::Serialize(Again.ToSharedRef(),
								   TJsonWriterFactory<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>::Create(&Recondensed));
		EXPECT_EQ(Recondensed, Source);
	};
	Check();
	FScopedCommaLocale Comma;
	if (Comma.Active())
	{
		Check();
	}
}

TEST(CoreJson, BrokenTextIsRefusedWithAReason)
{
	// The brackets balance, so depth is what is unusual here: the reader must come back with an
	// error, not exhaust the stack.
	const FString Deep = FString(std::wstring(100000, L'[')) + FString(std::wstring(100000, L']'));
	// "[1, 2]" is valid JSON and fails because an object is asked for; the same text is read into
	// a plain value below.
	const FString Cases[] = {TEXT(""),		  TEXT("{"),	  TEXT("[1,]"), TEXT("{\"a\":1} trailing"),
							 TEXT("{'a':1}"), TEXT("[1, 2]"), Deep};
	for (const FString& Text : Cases)
	{
		// Kept in a variable because the reason for the failure is read from the reader
		// afterwards.
		const TSharedRef<TJsonReader<>> Reader = TJsonReaderFactory<>::Create(Text);
		TSharedPtr<FJsonObject> Object;
		EXPECT_FALSE(FJsonSerializer::Deserialize(Reader, Object)) << Text.Left(20).ToUtf8();
		EXPECT_FALSE(Object);
		EXPECT_FALSE(Reader->GetErrorMessage().IsEmpty());
	}
	TSharedPtr<FJsonValue> Value;
	EXPECT_TRUE(FJsonSerializer::Deserialize(TJsonReaderFactory<>::Create(TEXT("[1, 2]")), Value));
	EXPECT_EQ(Value->AsArray().Num(), 2);
}

TEST(CoreJson, UnwritableTreesAreRefused)
{
	FString Output(TEXT("untouched"));
	TSharedRef<FJsonObject> Loop = MakeShared<FJsonObject>();
	Loop->SetObjectField(TEXT("self"), TSharedPtr<FJsonObject>(Loop));
	EXPECT_FALSE(FJsonSerializer::Serialize(Loop, TJsonWriterFactory<>::Create(&Output)));
	// The object holds a shared pointer to itself, so without this its count would never reach
	// zero and it would leak.
	Loop->RemoveField(TEXT("self"));

	TSharedRef<FJsonObject> Infinite = MakeShared<FJsonObject>();
	// JSON has no notation for infinity, so the writer has to refuse the number.
	Infinite->SetNumberField(TEXT("x"), std::numeric_limits<double>::infinity());
	EXPECT_FALSE(FJsonSerializer::Serialize(Infinite, TJsonWriterFactory<>::Create(&Output)));
	// Covers both refusals above: neither may leave half-written text behind.
	EXPECT_EQ(Output, TEXT("untouched"));
	EXPECT_FALSE(FJsonSerializer::Serialize(MakeShared<FJsonObject>(), TJsonWriterFactory<>::Create(nullptr)));
}
