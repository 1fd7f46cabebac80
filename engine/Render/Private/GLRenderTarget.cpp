/*
 * Owns a framebuffer with a colour texture and, if asked for, a depth buffer. Resize creates them
 * and must come before Bind. An unchanged size keeps the objects and their pixels, while a new
 * size discards both.
 */
#include "Render/GLRenderTarget.h"

FGLRenderTarget::~FGLRenderTarget()
{
	Release();
}

void FGLRenderTarget::Release()
{
	glDeleteFramebuffers(1, &Framebuffer);
	glDeleteTextures(1, &ColorTexture);
	glDeleteRenderbuffers(1, &DepthBuffer);
	// GL ignores the name 0 on deletion, so Release can run again without harm.
	Framebuffer = ColorTexture = DepthBuffer = 0;
	Size = FIntPoint(0, 0);
}

void FGLRenderTarget::Resize(FIntPoint NewSize)
{
	// The floor of 1 also means the request never equals the (0, 0) left by Release, so a released
	// target is always rebuilt.
	NewSize = FIntPoint(FMath::Max(NewSize.X, 1), FMath::Max(NewSize.Y, 1));
	if (NewSize == Size)
	{
		return;
	}
	Release();
	Size = NewSize;

	glGenTextures(1, &ColorTexture);
	glBindTexture(GL_TEXTURE_2D, ColorTexture);
	// The null pointer reserves storage without filling it; the contents are undefined until
	// something is drawn.
	glTexImage2D(GL_TEXTURE_2D, 0, ColorFormat, Size.X, Size.Y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
	glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

	glGenFramebuffers(1, &Framebuffer);
	glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer);
	glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, ColorTexture, 0);
	if (bWithDepth)
	{
		glGenRenderbuffers(1, &DepthBuffer);
		glBindRenderbuffer(GL_RENDERBUFFER, DepthBuffer);
		glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, Size.X, Size.Y);
		glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, DepthBuffer);
	}
}

void FGLRenderTarget::Bind() const
{
	glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer);
	glViewport(0, 0, Size.X, Size.Y);
}
