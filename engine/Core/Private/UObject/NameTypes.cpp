/*
 * Interns names: equal text, ignoring case, shares one index into a global table. Entries are not
 * removed, so an index stays valid, and the first spelling added is the one ToString returns.
 */
#include "UObject/NameTypes.h"

#include <mutex>
#include <unordered_map>

namespace
{
	struct FNameTable
	{
		std::mutex Lock;
		TArray<FString> Display;
		std::unordered_map<std::wstring, int32> ByFoldedText;
	};

	// Never destroyed, so names made or read during static destruction stay valid.
	FNameTable& GetNameTable()
	{
		static FNameTable* Table = []
		{
			FNameTable* New = new FNameTable;
			New->Display.Add(FString(TEXT("None")));
			New->ByFoldedText.emplace(L"none", 0);
			return New;
		}();
		return *Table;
	}
} // namespace

FName::FName(const TCHAR* Text)
{
	if (!Text || !*Text)
	{
		return;
	}
	FNameTable& Table = GetNameTable();
	const std::wstring Folded = FString(Text).ToLower().GetStdString();
	// Lookup and insertion share one lock; otherwise two threads could add the same name twice.
	std::lock_guard<std::mutex> Guard(Table.Lock);
	const auto Found = Table.ByFoldedText.find(Folded);
	if (Found != Table.ByFoldedText.end())
	{
		Index = Found->second;
		return;
	}
	Index = Table.Display.Add(FString(Text));
	Table.ByFoldedText.emplace(Folded, Index);
}

FString FName::ToString() const
{
	FNameTable& Table = GetNameTable();
	// Adding a name may move the array's storage, so reading needs the lock too.
	std::lock_guard<std::mutex> Guard(Table.Lock);
	return Table.Display[Index];
}
