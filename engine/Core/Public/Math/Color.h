/*
 * Holds colours as linear floats for arithmetic and as 8-bit codes for storage, and converts
 * between the two. Going from FColor to FLinearColor either decodes the sRGB curve or, through
 * ReinterpretAsLinear, only rescales the codes, so the caller must know how the bytes were
 * encoded.
 */
#pragma once

#include "Math/UnrealMathUtility.h"

struct FColor;

// A linear-space colour. Conversion from 8-bit colours decodes sRGB.
struct FLinearColor
{
	float R = 0.0f;
	float G = 0.0f;
	float B = 0.0f;
	float A = 1.0f;

	constexpr FLinearColor() = default;
	constexpr FLinearColor(float InR, float InG, float InB, float InA = 1.0f) : R(InR), G(InG), B(InB), A(InA) {}
	explicit FLinearColor(const FColor& Color);

	static const FLinearColor White;
	static const FLinearColor Black;
	static const FLinearColor Transparent;
	static const FLinearColor Red;
	static const FLinearColor Green;
	static const FLinearColor Blue;
	static const FLinearColor Yellow;
	static const FLinearColor Gray;

	static float SRGBToLinear(uint8 Code);
	static uint8 LinearToSRGB(float Linear);
	static FLinearColor FromSRGBColor(const FColor& Color);

	// Quantises to 8 bits, encoding to sRGB when asked.
	FColor ToFColor(bool bSRGB) const;
	FColor ToFColorSRGB() const;

	// Alpha is scaled along with the colour: opaque white times 0.5 is (0.5, 0.5, 0.5, 0.5). Use
	// CopyWithNewOpacity to change alpha alone.
	constexpr FLinearColor operator*(float S) const { return {R * S, G * S, B * S, A * S}; }
	constexpr FLinearColor operator*(const FLinearColor& C) const { return {R * C.R, G * C.G, B * C.B, A * C.A}; }
	constexpr FLinearColor operator+(const FLinearColor& C) const { return {R + C.R, G + C.G, B + C.B, A + C.A}; }
	// Exact comparison; computed colours are better compared with Equals.
	constexpr bool operator==(const FLinearColor& C) const { return R == C.R && G == C.G && B == C.B && A == C.A; }
	constexpr bool operator!=(const FLinearColor& C) const { return !(*this == C); }
	FLinearColor CopyWithNewOpacity(float NewOpacity) const { return {R, G, B, NewOpacity}; }
	bool Equals(const FLinearColor& C, float Tolerance = 1.e-4f) const
	{
		return FMath::Abs(R - C.R) <= Tolerance && FMath::Abs(G - C.G) <= Tolerance &&
			   FMath::Abs(B - C.B) <= Tolerance && FMath::Abs(A - C.A) <= Tolerance;
	}
};

// An 8-bit colour, usually sRGB-encoded.
struct FColor
{
	// Blue is stored first although the constructor takes red first, so code that reads the raw
	// bytes depends on this member order.
	uint8 B = 0;
	uint8 G = 0;
	uint8 R = 0;
	uint8 A = 255;

	constexpr FColor() = default;
	constexpr FColor(uint8 InR, uint8 InG, uint8 InB, uint8 InA = 255) : B(InB), G(InG), R(InR), A(InA) {}

	static const FColor White;
	static const FColor Black;

	constexpr bool operator==(const FColor& C) const { return R == C.R && G == C.G && B == C.B && A == C.A; }
	constexpr bool operator!=(const FColor& C) const { return !(*this == C); }
	// Code 128 becomes 128 / 255, about 0.502; decoding it as sRGB would give about 0.216.
	FLinearColor ReinterpretAsLinear() const { return {R / 255.0f, G / 255.0f, B / 255.0f, A / 255.0f}; }
};
