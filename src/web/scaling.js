// How the picture (320x200, or 640x200 for the closing text) meets the screen,
// in device pixels, keeping the 4:3 of a PC monitor (a pixel of the 320x200
// picture is 1.2 times as tall as wide):
//   sharp    every picture pixel the same size: a whole-multiple enlargement
//            without blending, then one smooth step to the full 4:3 size;
//   integer  whole multiples only: every picture pixel exactly the same block
//            of screen pixels, the picture as large as fits, its shape as near
//            4:3 as whole multiples allow;
//   nearest  the full 4:3 size without blending: some columns and rows wider.
// The window works out the same sizes (platform/scaling.cpp).

export const kScalings = ['sharp', 'integer', 'nearest'];
const kAspectTolerance = 0.1;

// The largest whole multiples whose shape is within the tolerance of 4:3; or,
// when none is, the largest of those nearest to it.
function wholeMultiples(source, width, height) {
  const pixelAspect = (3 * source.width) / (4 * source.height);
  let best = {x: 1, y: 1, error: Infinity, area: 0};
  const mostX = Math.max(1, Math.floor(width / source.width));
  const mostY = Math.max(1, Math.floor(height / source.height));
  for (let x = 1; x <= mostX; ++x) {
    for (let y = 1; y <= mostY; ++y) {
      const error = Math.max(0, Math.abs(y / x / pixelAspect - 1) - kAspectTolerance);
      const area = x * y;
      if (error < best.error || (error === best.error && area > best.area)) {
        best = {x, y, error, area};
      }
    }
  }
  return best;
}

// The size on a screen area of `width` x `height` device pixels of a picture
// `source` ({width, height}), and the whole multiples it is enlarged by before
// any smooth step.
export function pictureSize(scaling, source, width, height) {
  if (scaling === 'integer') {
    const {x, y} = wholeMultiples(source, width, height);
    return {width: source.width * x, height: source.height * y, stepX: x, stepY: y};
  }
  // The largest 4:3 area.
  const wide = width * 3 > height * 4;
  const fullWidth = Math.max(1, wide ? Math.floor((height * 4) / 3) : width);
  const fullHeight = Math.max(1, wide ? height : Math.floor((width * 3) / 4));
  if (scaling === 'nearest') return {width: fullWidth, height: fullHeight, stepX: 1, stepY: 1};
  return {width: fullWidth, height: fullHeight,
    stepX: Math.max(1, Math.floor(fullWidth / source.width)),
    stepY: Math.max(1, Math.floor(fullHeight / source.height))};
}

// Draws the picture `source` on the canvas `screen`, whose size is `size`.
export function drawScaled(source, screen, size, scaling) {
  const context = screen.getContext('2d');
  if (scaling === 'sharp' && (size.stepX * source.width !== size.width ||
                              size.stepY * source.height !== size.height)) {
    const step = drawScaled.step || (drawScaled.step = document.createElement('canvas'));
    step.width = source.width * size.stepX;
    step.height = source.height * size.stepY;
    const stepContext = step.getContext('2d');
    stepContext.imageSmoothingEnabled = false;
    stepContext.drawImage(source, 0, 0, step.width, step.height);
    context.imageSmoothingEnabled = true;
    context.imageSmoothingQuality = 'low'; // bilinear: one smooth step, no sharpening
    context.drawImage(step, 0, 0, size.width, size.height);
    return;
  }
  context.imageSmoothingEnabled = false;
  context.drawImage(source, 0, 0, size.width, size.height);
}
