/*
 * Converts between JSON text and a tree of FJsonValue objects. For reading, the nlohmann SAX
 * parser sends events to FTreeBuilder, which keeps one stack frame per open container and hangs
 * each finished value on its parent. For writing, FTreeWriter walks the tree recursively and
 * appends to a string. Both directions share the same depth limit, and both hand over a result
 * only when the whole conversion succeeded.
 */
#include "Serialization/JsonSerializer.h"

#include "Dom/JsonNumberText.h"
#include "Logging/LogMacros.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

DEFINE_LOG_CATEGORY_STATIC(LogJsonSerializer, Log, All);

namespace
{
	// Deeper trees are refused so that hostile text cannot exhaust the stack of whoever walks the result.
	constexpr int32 MaxDepth = 256;

	// Builds the value tree straight from the parser's events, without an intermediate document.
	class FTreeBuilder
	{
	public:
		// Stays null until the outermost value is complete, because containers reach Add only when
		// they close.
		TSharedPtr<FJsonValue> Root;
		FString Error;

		bool null() { return Add(TSharedPtr<FJsonValue>(MakeShared<FJsonValueNull>())); }
		bool boolean(bool bValue) { return Add(TSharedPtr<FJsonValue>(MakeShared<FJsonValueBoolean>(bValue))); }
		// Numbers are held as double, so integers beyond 2^53 in magnitude may lose their low
		// digits.
		bool number_integer(std::int64_t Value) { return Number(static_cast<double>(Value)); }
		bool number_unsigned(std::uint64_t Value) { return Number(static_cast<double>(Value)); }
		bool number_float(double Value, const std::string&) { return Number(Value); }
		bool string(std::string& Value)
		{
			return Add(TSharedPtr<FJsonValue>(MakeShared<FJsonValueString>(FString(StringConv::FromUtf8(Value)))));
		}
		// The parser's handler interface requires this event, though text input does not raise it.
		bool binary(nlohmann::json::binary_t&) { return Fail(TEXT("binary values are not JSON text")); }
		bool start_object(std::size_t) { return Open(true); }
		// The key arrives before its value and waits in the frame of its own object, so keys of
		// nested objects cannot overwrite it.
		bool key(std::string& Name)
		{
			Stack.back().Key = FString(StringConv::FromUtf8(Name));
			return true;
		}
		bool end_object() { return Close(); }
		bool start_array(std::size_t) { return Open(false); }
		bool end_array() { return Close(); }
		bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& Exception)
		{
			return Fail(*FString(Exception.what()));
		}

	private:
		// One container that is still open. Object and Key are used when bObject is true, Array
		// otherwise.
		struct FFrame
		{
			bool bObject = false;
			TSharedPtr<FJsonObject> Object;
			TArray<TSharedPtr<FJsonValue>> Array;
			FString Key;
		};

		// Keeps the first reason. Returning false from a handler makes the parser stop.
		bool Fail(const TCHAR* Reason)
		{
			if (Error.IsEmpty())
			{
				Error = Reason;
			}
			return false;
		}
		bool Number(double Value) { return Add(TSharedPtr<FJsonValue>(MakeShared<FJsonValueNumber>(Value))); }
		bool Open(bool bObject)
		{
			// The stack holds the containers already open, so 256 levels are accepted and the
			// 257th is refused.
			if (static_cast<int32>(Stack.size()) >= MaxDepth)
			{
				return Fail(*FString::Printf(TEXT("values nest deeper than %d levels"), MaxDepth));
			}
			FFrame Frame;
			Frame.bObject = bObject;
			if (bObject)
			{
				Frame.Object = TSharedPtr<FJsonObject>(MakeShared<FJsonObject>());
			}
			Stack.push_back(std::move(Frame));
			return true;
		}
		bool Close()
		{
			// The frame must leave the stack before Add runs; otherwise the finished container
			// would be added to itself instead of to its parent.
			FFrame Frame = std::move(Stack.back());
			Stack.pop_back();
			if (Frame.bObject)
			{
				return Add(TSharedPtr<FJsonValue>(MakeShared<FJsonValueObject>(Frame.Object)));
			}
			return Add(TSharedPtr<FJsonValue>(MakeShared<FJsonValueArray>(Frame.Array)));
		}
		// Attaches a finished value to the innermost open container, or makes it the root when
		// none is open.
		bool Add(const TSharedPtr<FJsonValue>& Value)
		{
			if (Stack.empty())
			{
				Root = Value;
			}
			else if (Stack.back().bObject)
			{
				Stack.back().Object->SetField(Stack.back().Key, Value);
			}
			else
			{
				Stack.back().Array.Add(Value);
			}
			return true;
		}

		std::vector<FFrame> Stack;
	};

	void AppendString(const FString& Text, FString& Out)
	{
		Out += TEXT("\"");
		for (const TCHAR Char : Text)
		{
			switch (Char)
			{
				case L'"':
					Out += TEXT("\\\"");
					break;
				case L'\\':
					Out += TEXT("\\\\");
					break;
				case L'\n':
					Out += TEXT("\\n");
					break;
				case L'\r':
					Out += TEXT("\\r");
					break;
				case L'\t':
					Out += TEXT("\\t");
					break;
				default:
					if (Char >= 0 && Char < 0x20)
					{
						Out += FString::Printf(TEXT("\\u%04x"), static_cast<int32>(Char));
					}
					else
					{
						Out += Char;
					}
			}
		}
		Out += TEXT("\"");
	}

	// Appends to Out as it descends. After a failure Out holds partial text and Error the reason,
	// so callers must test the result before using Out.
	class FTreeWriter
	{
	public:
		explicit FTreeWriter(bool bInPretty) : bPretty(bInPretty) {}

		FString Out;
		FString Error;

		bool WriteObject(const FJsonObject& Object, int32 Depth)
		{
			// Depth counts the enclosing containers and starts at 0, so the deepest one allowed
			// has Depth 255, matching the reader's limit.
			if (Depth >= MaxDepth)
			{
				Error = FString::Printf(TEXT("the tree nests deeper than %d levels"), MaxDepth);
				return false;
			}
			Out += TEXT("{");
			bool bFirst = true;
			for (const auto& Pair : Object.Values)
			{
				Separate(bFirst, Depth + 1);
				AppendString(Pair.Key, Out);
				Out += bPretty ? TEXT(": ") : TEXT(":");
				if (!WriteValue(Pair.Value, Depth + 1))
				{
					return false;
				}
			}
			End(bFirst, Depth, TEXT("}"));
			return true;
		}

	private:
		bool WriteValue(const TSharedPtr<FJsonValue>& Value, int32 Depth)
		{
			// A null pointer in the tree is written as null rather than dereferenced.
			const EJson Type = Value ? Value->Type : EJson::Null;
			switch (Type)
			{
				case EJson::String:
					AppendString(Value->AsString(), Out);
					return true;
				case EJson::Number:
				{
					const double Number = Value->AsNumber();
					// Infinity and NaN have no JSON form, so the whole write fails instead of
					// producing text that no reader accepts.
					if (!std::isfinite(Number))
					{
						Error = TEXT("JSON has no text for a number that is not finite");
						return false;
					}
					Out += JsonNumberToString(Number);
					return true;
				}
				case EJson::Boolean:
					Out += Value->AsBool() ? TEXT("true") : TEXT("false");
					return true;
				case EJson::Array:
					return WriteArray(Value->AsArray(), Depth);
				case EJson::Object:
				{
					const TSharedPtr<FJsonObject> Object = Value->AsObject();
					if (!Object)
					{
						Out += TEXT("null");
						return true;
					}
					return WriteObject(*Object, Depth);
				}
				default:
					Out += TEXT("null");
					return true;
			}
		}

		bool WriteArray(const TArray<TSharedPtr<FJsonValue>>& Array, int32 Depth)
		{
			if (Depth >= MaxDepth)
			{
				Error = FString::Printf(TEXT("the tree nests deeper than %d levels"), MaxDepth);
				return false;
			}
			Out += TEXT("[");
			bool bFirst = true;
			for (const TSharedPtr<FJsonValue>& Item : Array)
			{
				Separate(bFirst, Depth + 1);
				if (!WriteValue(Item, Depth + 1))
				{
					return false;
				}
			}
			End(bFirst, Depth, TEXT("]"));
			return true;
		}

		// Runs before each item: a comma for all but the first, then the line break. Clearing
		// bFirst also tells End that the container is not empty.
		void Separate(bool& bFirst, int32 Depth)
		{
			if (!bFirst)
			{
				Out += TEXT(",");
			}
			bFirst = false;
			NewLine(Depth);
		}

		// Callers pass bFirst, which is still true if no item was written. An empty container
		// therefore stays on one line as {} or [].
		void End(bool bEmpty, int32 Depth, const TCHAR* Bracket)
		{
			if (!bEmpty)
			{
				NewLine(Depth);
			}
			Out += Bracket;
		}

		void NewLine(int32 Depth)
		{
			if (bPretty)
			{
				Out += TEXT("\n");
				for (int32 Level = 0; Level < Depth; ++Level)
				{
					Out += TEXT("\t");
				}
			}
		}

		bool bPretty;
	};
} // namespace

bool FJsonSerializer::Deserialize(const TSharedRef<TJsonReader<>>& Reader, TSharedPtr<FJsonValue>& OutValue)
{
	FTreeBuilder Builder;
	// A handler returning false or a syntax error ends the parse. The Root test ensures that
	// success means a value exists, which the object overload relies on when it reads Value->Type.
	if (!nlohmann::json::sax_parse(Reader->GetText().ToUtf8(), &Builder) || !Builder.Root)
	{
		Reader->SetErrorMessage(Builder.Error.IsEmpty() ? FString(TEXT("not JSON text")) : Builder.Error);
		return false;
	}
	OutValue = Builder.Root;
	return true;
}

bool FJsonSerializer::Deserialize(const TSharedRef<TJsonReader<>>& Reader, TSharedPtr<FJsonObject>& OutObject)
{
	TSharedPtr<FJsonValue> Value;
	if (!Deserialize(Reader, Value))
	{
		return false;
	}
	// Text such as [1] is valid JSON but is refused here, and OutObject keeps its old value.
	if (Value->Type != EJson::Object)
	{
		Reader->SetErrorMessage(TEXT("the top value is not an object"));
		return false;
	}
	OutObject = Value->AsObject();
	return true;
}

bool FJsonSerializer::WriteObject(const FJsonObject& Object, FString* Output, bool bPretty)
{
	if (!Output)
	{
		UE_LOG(LogJsonSerializer, Error, TEXT("Cannot write JSON: the writer has no output string"));
		return false;
	}
	FTreeWriter Writer(bPretty);
	// The text is built inside the writer and copied out only on success, so Output is unchanged
	// after a failure.
	if (!Writer.WriteObject(Object, 0))
	{
		UE_LOG(LogJsonSerializer, Error, TEXT("Cannot write JSON: %s"), *Writer.Error);
		return false;
	}
	*Output = Writer.Out;
	return true;
}
