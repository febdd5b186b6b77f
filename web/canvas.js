// The page's drawing for the game: a 2D canvas, the pictures the browser decodes, and texts
// in the game's font. The game lists each frame (platform/web/CanvasDrawer) and calls these.
"use strict";

window.TorvaneCanvas = (() => {
  const FONT = "TorvaneSans";
  // DejaVu Sans' metrics in font units, as the window's text rendering reads them.
  const UNITS = 2048, ASCENT = 1901, DESCENT = 483;
  // A text or a tinted picture unused for this many drawn frames is dropped.
  const KEEP_FRAMES = 180;

  let canvas = null, ctx = null;
  let stale = false;
  let frame = 0;
  const pictures = new Map();  // path -> {image, ready, failed}
  const made = new Map();      // key -> {canvas, lastUsed}: tinted pictures, rings, texts
  const measureCanvas = document.createElement("canvas").getContext("2d");

  const channel = (v) => Math.round(Math.min(1, Math.max(0, v)) * 255);
  const css = (r, g, b) => `rgb(${channel(r)},${channel(g)},${channel(b)})`;

  function markStale() { stale = true; }

  function fit(selector) {
    if (!canvas) {
      canvas = document.querySelector(selector);
      ctx = canvas.getContext("2d", { alpha: false });
    }
    const ratio = window.devicePixelRatio || 1;
    const cssWidth = canvas.clientWidth, cssHeight = canvas.clientHeight;
    const width = Math.max(1, Math.round(cssWidth * ratio));
    const height = Math.max(1, Math.round(cssHeight * ratio));
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
      stale = true;
    }
    return { width, height, ratio: width / Math.max(1, cssWidth), cssWidth, cssHeight };
  }

  function offscreen(w, h) {
    const c = document.createElement("canvas");
    c.width = Math.max(1, Math.ceil(w));
    c.height = Math.max(1, Math.ceil(h));
    return c;
  }

  function remember(key, make) {
    let entry = made.get(key);
    if (!entry) {
      const c = make();
      if (!c) return null;
      entry = { canvas: c, lastUsed: frame };
      made.set(key, entry);
    }
    entry.lastUsed = frame;
    return entry.canvas;
  }

  // ---- texts, laid out as the window lays them out: lines broken at line breaks and, with a
  // wrap width, between words (a word wider than the line is broken between letters).
  function fontAt(size) { return `${size}px ${FONT}`; }
  function metrics(size) {
    const ascent = Math.ceil(size * ASCENT / UNITS);
    const descent = Math.ceil(size * DESCENT / UNITS);
    return { ascent, descent, skip: Math.ceil(size * (ASCENT + DESCENT) / UNITS) };
  }

  function wrapLine(line, wrap, width) {
    if (wrap <= 0 || width(line) <= wrap) return [line];
    const out = [];
    let current = "";
    for (const word of line.split(/(?<= )/)) {
      const candidate = current + word;
      if (current && width(candidate.trimEnd()) > wrap) {
        out.push(current.trimEnd());
        current = word;
      } else {
        current = candidate;
      }
      while (width(current.trimEnd()) > wrap && current.trimEnd().length > 1) {
        let cut = current.length - 1;
        while (cut > 1 && width(current.slice(0, cut)) > wrap) cut--;
        out.push(current.slice(0, cut));
        current = current.slice(cut);
      }
    }
    out.push(current.trimEnd());
    return out;
  }

  const layouts = new Map();
  function layout(text, size, wrap) {
    const key = `${size}|${wrap}|${text}`;
    let l = layouts.get(key);
    if (l) return l;
    measureCanvas.font = fontAt(size);
    const width = (s) => measureCanvas.measureText(s).width;
    const lines = text.split("\n").flatMap((line) => wrapLine(line, wrap, width));
    const m = metrics(size);
    const widths = lines.map((s) => Math.ceil(width(s)));
    l = {
      lines, widths, m,
      width: Math.max(1, ...widths),
      height: m.ascent + m.descent + (lines.length - 1) * m.skip,
    };
    if (layouts.size > 2048) layouts.clear();
    layouts.set(key, l);
    return l;
  }

  function measure(text, size, wrap) {
    const l = layout(text, size, wrap);
    return { width: l.width, height: l.height };
  }

  function textPicture(text, size, wrap, align, r, g, b) {
    const key = `text|${size}|${wrap}|${align}|${channel(r)},${channel(g)},${channel(b)}|${text}`;
    return remember(key, () => {
      const l = layout(text, size, wrap);
      const c = offscreen(l.width, l.height);
      const t = c.getContext("2d");
      t.font = fontAt(size);
      t.fillStyle = css(r, g, b);
      t.textBaseline = "alphabetic";
      l.lines.forEach((line, i) => {
        // 0 left, 1 centre, 2 right, as engine::TextAlignment counts them.
        const x = align === 0 ? 0 : align === 2 ? l.width - l.widths[i] : (l.width - l.widths[i]) / 2;
        t.fillText(line, x, l.m.ascent + i * l.m.skip);
      });
      return c;
    });
  }

  // ---- pictures
  function picture(path) {
    let p = pictures.get(path);
    if (p) return p;
    p = { image: new Image(), ready: false, failed: false };
    p.image.onload = () => { p.ready = true; markStale(); };
    p.image.onerror = () => { p.failed = true; console.error(`Sprite could not be loaded from ${path}`); };
    p.image.src = path;
    pictures.set(path, p);
    return p;
  }

  function silhouette(image, w, h, margin) {
    const c = offscreen(w + 2 * margin, h + 2 * margin);
    const t = c.getContext("2d");
    t.drawImage(image, margin, margin, w, h);
    t.globalCompositeOperation = "source-in";
    t.fillStyle = "#fff";
    t.fillRect(0, 0, c.width, c.height);
    return c;
  }

  // The shape grown by `radius` texels in every direction.
  function grown(shape, radius) {
    const c = offscreen(shape.width, shape.height);
    const t = c.getContext("2d");
    const reach = Math.ceil(radius);
    for (let dy = -reach; dy <= reach; dy++) {
      for (let dx = -reach; dx <= reach; dx++) {
        if (dx * dx + dy * dy <= radius * radius) t.drawImage(shape, dx, dy);
      }
    }
    return c;
  }

  // A white band around the picture's shape, from `from` to `to` texels outside its edge.
  function ring(p, from, to) {
    const margin = Math.ceil(to) + 1;
    const w = p.image.naturalWidth, h = p.image.naturalHeight;
    const shape = silhouette(p.image, w, h, margin);
    const band = grown(shape, to);
    const t = band.getContext("2d");
    t.globalCompositeOperation = "destination-out";
    t.drawImage(from > 0 ? grown(shape, from) : shape, 0, 0);
    return band;
  }

  // The picture with its colours multiplied by the tint, as a texture's colour mod does.
  function tinted(source, key, r, g, b) {
    if (channel(r) === 255 && channel(g) === 255 && channel(b) === 255) return source;
    return remember(`${key}|${channel(r)},${channel(g)},${channel(b)}`, () => {
      const c = offscreen(source.width || source.naturalWidth, source.height || source.naturalHeight);
      const t = c.getContext("2d");
      t.drawImage(source, 0, 0);
      t.globalCompositeOperation = "multiply";
      t.fillStyle = css(r, g, b);
      t.fillRect(0, 0, c.width, c.height);
      t.globalCompositeOperation = "destination-in";
      t.drawImage(source, 0, 0);
      return c;
    });
  }

  // ---- one frame
  function begin(width, height, r, g, b, cx, cy, cw, ch) {
    frame++;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.fillStyle = css(r, g, b);
    ctx.fillRect(0, 0, width, height);
    ctx.save();
    ctx.beginPath();
    ctx.rect(cx, cy, cw, ch);
    ctx.clip();
    ctx.imageSmoothingEnabled = true;
    ctx.imageSmoothingQuality = "high";
  }

  function place(x, y, w, h, angle, px, py, flipX, flipY) {
    ctx.setTransform(1, 0, 0, 1, x + px, y + py);
    if (angle) ctx.rotate(angle * Math.PI / 180);
    if (flipX || flipY) ctx.scale(flipX ? -1 : 1, flipY ? -1 : 1);
  }

  function fill(x, y, w, h, angle, r, g, b, a) {
    ctx.globalAlpha = Math.min(1, Math.max(0, a));
    ctx.fillStyle = css(r, g, b);
    if (!angle) {
      ctx.setTransform(1, 0, 0, 1, 0, 0);
      ctx.fillRect(x, y, w, h);
      return;
    }
    place(x, y, w, h, angle, w / 2, h / 2, false, false);
    ctx.fillRect(-w / 2, -h / 2, w, h);
  }

  function drawPicture(path, ringFrom, ringTo, x, y, w, h, angle, flipX, flipY, r, g, b, a) {
    const p = picture(path);
    if (!p.ready) return;
    let source = p.image;
    let key = path;
    if (ringTo > 0) {
      key = `${path}#ring ${ringFrom} ${ringTo}`;
      source = remember(key, () => ring(p, ringFrom, ringTo));
      if (!source) return;
    }
    source = tinted(source, key, r, g, b);
    ctx.globalAlpha = Math.min(1, Math.max(0, a));
    place(x, y, w, h, angle, w / 2, h / 2, flipX, flipY);
    ctx.drawImage(source, -w / 2, -h / 2, w, h);
  }

  function text(t, size, wrap, align, x, y, w, h, angle, px, py, r, g, b, a) {
    const c = textPicture(t, size, wrap, align, r, g, b);
    if (!c) return;
    ctx.globalAlpha = Math.min(1, Math.max(0, a));
    place(x, y, w, h, angle, px, py, false, false);
    ctx.drawImage(c, -px, -py, w, h);
  }

  function end() {
    ctx.restore();
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    for (const [key, entry] of made) {
      if (frame - entry.lastUsed > KEEP_FRAMES) made.delete(key);
    }
  }

  function takeStale() {
    const was = stale;
    stale = false;
    return was;
  }

  // The game's font, for measuring and drawing: whatever was laid out before it arrived is
  // laid out again.
  function loadFont(url) {
    const face = new FontFace(FONT, `url(${url})`);
    document.fonts.add(face);
    return face.load().then(() => { layouts.clear(); made.clear(); markStale(); });
  }

  window.addEventListener("resize", markStale);
  return { fit, measure, begin, fill, picture: drawPicture, text, end, takeStale, loadFont };
})();
