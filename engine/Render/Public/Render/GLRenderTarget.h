#pragma once

#include "CoreMinimal.h"
#include <epoxy/gl.h>

// An offscreen framebuffer: one colour texture of the given format and, when asked, a depth buffer. Resize
// reallocates only when the size changes.
class FGLRenderTarget
{
public:
	FGLRenderTarget(GLenum InColorFormat, bool bInWithDepth) : ColorFormat(InColorFormat), bWithDepth(bInWithDepth) {}
	~FGLRenderTarget();
	FGLRenderTarget(const FGLRenderTarget&) = delete;
	FGLRenderTarget& operator=(const FGLRenderTarget&) = delete;

	void Resize(FIntPoint NewSize);
	void Bind() const;
	FIntPoint GetSize() const { return Size; }
	GLuint GetFramebuffer() const { return Framebuffer; }

private:
	void Release();

	GLenum ColorFormat;
	bool bWithDepth;
	FIntPoint Size = FIntPoint(0, 0);
	GLuint Framebuffer = 0;
	GLuint ColorTexture = 0;
	GLuint DepthBuffer = 0;
};
